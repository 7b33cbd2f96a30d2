/*
 * Reads assets out of a zip through libzip. An asset that is not there is an ordinary answer from
 * Read and an error from Require, while one that is there but cannot be read whole throws from
 * both. The player's message names the bundle and the asset, and the exact fault goes to the log.
 */
#include "platform/bundle.h"

#include <zip.h>

#include <set>

#include "platform/log.h"

namespace qv {
namespace {

// Far above any asset, so that a damaged size cannot exhaust the memory.
constexpr zip_uint64_t kLargestAsset = 256 << 20;

FatalError BadBundle(const std::string& file, std::string_view trouble) {
  return FatalError(
      fmt::format("The game's data file {} {}. Build or install the game again.", file, trouble));
}

}  // namespace

Bundle::Bundle(std::string file) : file_(std::move(file)), archive_(nullptr, zip_discard) {
  int error = ZIP_ER_OK;
  archive_.reset(zip_open(file_.c_str(), ZIP_RDONLY, &error));
  if (archive_) return;
  if (error == ZIP_ER_NOENT) throw BadBundle(file_, "is missing");
  throw BadBundle(file_, error == ZIP_ER_OPEN ? "cannot be opened" : "is damaged");
}

Bundle::~Bundle() = default;

bool Bundle::Has(std::string_view path) const {
  return zip_name_locate(archive_.get(), std::string(path).c_str(), 0) >= 0;
}

std::optional<std::string> Bundle::Read(std::string_view path) const {
  // The copy adds the closing zero that libzip needs and a string_view may lack.
  const zip_int64_t index = zip_name_locate(archive_.get(), std::string(path).c_str(), 0);
  if (index < 0) return std::nullopt;

  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
      zip_fopen_index(archive_.get(), index, 0), zip_fclose);
  zip_stat_t stat;
  // The size is checked before it is used to allocate.
  if (entry && zip_stat_index(archive_.get(), index, 0, &stat) == 0 && stat.size <= kLargestAsset) {
    std::string bytes(stat.size, '\0');
    char beyond;  // the checksum is compared only on reading past the end
    // The comparison is signed, so the -1 of a failed read cannot pass for a length.
    if (zip_fread(entry.get(), bytes.data(), stat.size) == std::ssize(bytes) &&
        zip_fread(entry.get(), &beyond, 1) == 0) {
      return bytes;
    }
  }
  throw DamagedAt(path, "it cannot be read whole");
}

// Returns the error for the caller to throw.
FatalError Bundle::DamagedAt(std::string_view path, std::string_view fault) const {
  LogError("{} in {}: {}", path, file_, fault);
  return BadBundle(file_, fmt::format("is damaged at {}", path));
}

std::string Bundle::Require(std::string_view path) const {
  std::optional<std::string> bytes = Read(path);
  if (!bytes) throw BadBundle(file_, fmt::format("lacks {}", path));
  // The text sits inside the optional, so without the move it would be copied.
  return std::move(*bytes);
}

std::vector<std::string> Bundle::List(std::string_view folder) const {
  std::string prefix(folder);
  // With the slash, "ui" becomes "ui/" and does not match "uix/a.png".
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

  std::set<std::string_view> names;
  for (zip_int64_t i = 0, count = zip_get_num_entries(archive_.get(), 0); i < count; ++i) {
    const char* name = zip_get_name(archive_.get(), i, 0);
    std::string_view path = name ? name : "";
    if (!path.starts_with(prefix) || path == prefix) continue;
    path.remove_prefix(prefix.size());
    // Only the first step of the path is kept: under "ui/", both "ui/a/1.png" and "ui/a/2.png"
    // give "a", once. The views point into the archive and become strings on return.
    names.insert(path.substr(0, path.find('/')));
  }
  return {names.begin(), names.end()};
}

}  // namespace qv
