/*
 * Gives the machine's time until Set or Advance stores a moment, which then stands still between
 * those calls. The zone is changed through the TZ variable, and so for the whole process.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace qv {
namespace {

void UseZone(const std::optional<std::string>& zone) {
  if (zone) {
    setenv("TZ", zone->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace

Clock::~Clock() {
  if (zoneChanged_) UseZone(machineZone_);
}

std::int64_t Clock::Now() const {
  using namespace std::chrono;
  if (virtualNow_) return *virtualNow_;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int Clock::UtcOffset(std::int64_t utcSeconds) const {
  const std::time_t moment = utcSeconds;
  std::tm local{};
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Clock::Set(std::int64_t microseconds) { virtualNow_ = microseconds; }

// The first call starts from the machine's time and freezes it: 1.5 adds 1500000.
void Clock::Advance(double seconds) { Set(Now() + std::llround(seconds * 1e6)); }

void Clock::SetTimeZone(const std::string& zone) {
  // Only the first call saves TZ, since a later one would save the zone set here.
  if (const char* current = std::getenv("TZ"); current && !zoneChanged_) machineZone_ = current;
  zoneChanged_ = true;
  UseZone(zone);
}

}  // namespace qv
