// What the platform's tests share: small bundles, a quiet log, and running code in another process.
#pragma once

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"

namespace qv {

inline auto FailsSaying(const std::string& words) {
  return testing::ThrowsMessage<FatalError>(testing::HasSubstr(words));
}

struct LoggedLines {
  std::vector<std::string> lines;
  LogCapture capture{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

// Uncompressed, so that a test can find an asset's bytes in the file.
inline void WriteBundle(const std::string& file, const std::map<std::string, std::string>& assets) {
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const auto& [path, bytes] : assets) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_set_file_compression(archive, zip_file_add(archive, path.c_str(), source, 0), ZIP_CM_STORE,
                             0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

// The child's exit status tells whether its expectations held.
inline pid_t StartChild(const std::function<void()>& work) {
  std::fflush(nullptr);
  const pid_t child = fork();
  // A failed fork leaves -1, and a signal to -1 would reach every process on the machine.
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child != 0) return child;
  EXPECT_NO_THROW(work());
  std::fflush(nullptr);
  _exit(testing::Test::HasFailure());
}

inline int WaitFor(pid_t child) {
  int status = -1;
  waitpid(child, &status, 0);
  return status;
}

}  // namespace qv
