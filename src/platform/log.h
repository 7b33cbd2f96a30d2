// The log, and the one exception that ends the game with a message for the player.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string_view>

namespace qv {

// what() is a full sentence that says what is wrong and where.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// While it lives, the log goes to `sink` instead of the terminal. The newest capture wins.
class LogCapture {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  explicit LogCapture(Sink sink);
  LogCapture(const LogCapture&) = delete;
  ~LogCapture();

 private:
  Sink previous_;
};

}  // namespace qv
