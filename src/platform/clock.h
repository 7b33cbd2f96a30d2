// The wall clock and the time zone. They follow the machine until a test sets them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/singleton.h"

namespace qv {

class Clock : public Singleton<Clock> {
 public:
  Clock() = default;
  ~Clock();

  // Microseconds since 1970-01-01 00:00 UTC.
  std::int64_t Now() const;
  // Seconds by which local time is ahead of UTC at that moment, daylight saving included.
  int UtcOffset(std::int64_t utcSeconds) const;

  // Stops following the machine: from here on only Set and Advance move the clock.
  void Set(std::int64_t microseconds);
  void Advance(double seconds);
  // A name such as "Europe/Bucharest", or a POSIX rule. Undone when the clock is destroyed.
  void SetTimeZone(const std::string& zone);

 private:
  std::optional<std::int64_t> virtualNow_;
  bool zoneChanged_ = false;
  std::optional<std::string> machineZone_;
};

}  // namespace qv
