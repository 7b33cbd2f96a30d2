/*
 * Reads and replaces whole files, and makes scratch folders that clean up after themselves.
 * Reading and writing report failure through their result, while a folder that cannot be made
 * throws.
 */
#include "platform/files.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/log.h"

namespace qv {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rbe");
  if (!file) return std::nullopt;
  std::string content;
  char block[16384];
  // A count of 0 means the end or an error alike, so ferror has to tell them apart afterwards.
  while (const size_t count = std::fread(block, 1, sizeof block, file))
    content.append(block, count);
  const bool failed = std::ferror(file);
  std::fclose(file);
  if (failed) return std::nullopt;
  return content;
}

bool WriteFileAtomically(const std::string& path, std::string_view content, Flush flush) {
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);

  // The draft lies beside its target because a rename replaces a file in one step only within one
  // file system.
  const std::string draft = path + ".part";
  std::FILE* file = std::fopen(draft.c_str(), "wbe");
  if (!file) return false;
  // Written as a single item, so fwrite returns 1 or 0; empty content would return 0 and look like
  // a failure.
  const bool written = (content.empty() || std::fwrite(content.data(), content.size(), 1, file)) &&
                       std::fflush(file) == 0 && (flush == Flush::No || fsync(fileno(file)) == 0);
  // Closing comes first in the condition, so the file is closed even after a failed write.
  if (std::fclose(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) {
    return true;
  }
  fs::remove(draft, ignored);
  return false;
}

// mkdtemp replaces the six X's in place, so path_ ends up holding the real name.
TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "quorvindel-XXXXXX") {
  if (!mkdtemp(path_.data())) {
    throw FatalError(fmt::format("Cannot make the folder {}: {}.", path_, std::strerror(errno)));
  }
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace qv
