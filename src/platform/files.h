// Plain files in the player's data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

std::optional<std::string> ReadFile(const std::string& path);

// Whether a write waits for the disk, and so outlasts a power cut as well as a kill.
enum class Flush { No, Yes };

// Replaces the file whole or leaves it as it was, making its folder when needed.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view content,
                                       Flush flush = Flush::Yes);

// A new empty folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace qv
