// The arithmetic and the texts of a countdown, and a countdown whose start is a field of the
// profile.
#pragma once

#include <string>
#include <string_view>

#include "model/date_time.h"

namespace qv {
inline namespace PellumDailyRewards {

// Counts whole seconds. Neither a period of zero nor a clock that was set back ever expires.
constexpr bool HasExpired(TimeSpan elapsed, TimeSpan period) {
  return period.WholeSeconds() > 0 && elapsed.WholeSeconds() >= period.WholeSeconds();
}
constexpr TimeSpan TimeLeft(TimeSpan elapsed, TimeSpan period) {
  return HasExpired(elapsed, period) ? TimeSpan{} : period - elapsed;
}

// Leaves out the days, and then the hours, when there are none.
std::string CountdownText(TimeSpan left, std::string_view dayWord);
// Always hours, minutes and seconds.
std::string ClockText(TimeSpan left);
constexpr const char* DayWordKey(int days) { return days == 1 ? "_03_Day" : "__Sys.Days"; }

// One countdown's settings.
struct TimerButtonProperties {
  // The name of its TimerButtonIDs value.
  std::string buttonID = "Reward Button";
  TimeSpan timeToPass = TimeSpan::FromHours(24);
  // Whether its button can be pressed.
  bool interactable = true;
  // Seen for the first time, it has expired already.
  bool availableAtStart = true;
  // Shown once the wait is over.
  std::string completeText = "Open";
};

// One countdown: its start, kept in a field of the profile, and its settings. A view of that
// field, to be used and dropped.
class TimerProperties {
 public:
  TimerProperties(std::string& savedTime, const TimerButtonProperties& properties)
      : savedTime_(savedTime), properties_(properties) {}

  bool TimeExpired() { return HasExpired(Elapsed(), properties_.timeToPass); }
  TimeSpan GetRemainingTimeSpan() { return TimeLeft(Elapsed(), properties_.timeToPass); }

  void Restart() { SaveTime(DateTime::Now()); }
  TimeSpan Elapsed();

 private:
  // Starts the countdown when the field is empty or unreadable.
  DateTime LoadTime();
  void SaveTime(DateTime start);

  std::string& savedTime_;
  const TimerButtonProperties& properties_;
};

}  // namespace PellumDailyRewards
}  // namespace qv
