// Whole files as strings of bytes, and the content hashes that name them in the cache.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv::bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);

// Readers see the old file or the new one, never a part of it.
void ReplaceFile(const Path& path, std::string_view bytes);

std::string Hash(const std::vector<std::string_view>& pieces);

// A folder with a name that nobody else has, removed with all that is in it.
class ScratchFolder {
 public:
  explicit ScratchFolder(const Path& parent = std::filesystem::temp_directory_path());
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const Path& path() const { return path_; }

 private:
  Path path_;
};

}  // namespace qv::bake
