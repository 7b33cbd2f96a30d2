/*
 * Reads and writes whole files, digests byte strings and owns temporary folders. ReplaceFile puts
 * its bytes into a draft inside a ScratchFolder. The draft takes the final name only once it is
 * fully written.
 */
#include "files.h"

#include <md5.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace qv::bake {

std::string ReadFile(const Path& path) {
  std::string bytes(std::filesystem::file_size(path), '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return bytes;
}

void ReplaceFile(const Path& path, std::string_view bytes) {
  // The draft lies in a folder beside its target, so the rename stays within one file system,
  // where it replaces the old file in a single step.
  const ScratchFolder scratch(path.parent_path());
  const Path draft = scratch.path() / "draft";
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  file.close();
  // Checked after close, since buffered bytes may fail only then.
  if (!file) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::rename(draft, path);
}

std::string Hash(const std::vector<std::string_view>& pieces) {
  MD5_CTX context;
  MD5Init(&context);
  for (const std::string_view piece : pieces) {
    // The size goes in first, so that "ab", "c" and "a", "bc" are hashed as different input.
    const size_t size = piece.size();
    MD5Update(&context, reinterpret_cast<const uint8_t*>(&size), sizeof size);
    MD5Update(&context, reinterpret_cast<const uint8_t*>(piece.data()), size);
  }
  char digest[MD5_DIGEST_STRING_LENGTH];
  return MD5End(&context, digest);
}

ScratchFolder::ScratchFolder(const Path& parent) {
  std::filesystem::create_directories(parent);
  std::string name = parent / ".bake-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace qv::bake
