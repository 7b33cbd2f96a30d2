/*
 * Sends each line either to the capturing sink or to a coloured logger on stderr, which is built
 * at its first use.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <utility>

namespace qv {
namespace {

LogCapture::Sink capturingSink;

spdlog::logger& Terminal() {
  static spdlog::logger terminal = [] {
    spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%T.%e %^%l%$: %v");
    return logger;
  }();
  return terminal;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  if (capturingSink) return capturingSink(level, line);
  // Indexed by LogLevel, so the order must follow that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  Terminal().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line));
}

// Each capture keeps the sink it displaced and puts it back, so captures must end in the reverse
// order of their making.
LogCapture::LogCapture(Sink sink) : previous_(std::exchange(capturingSink, std::move(sink))) {}

LogCapture::~LogCapture() { capturingSink = std::move(previous_); }

}  // namespace qv
