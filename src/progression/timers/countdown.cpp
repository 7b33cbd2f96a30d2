/*
 * Formats time spans and works out how long a countdown has run from its saved start. Elapsed goes
 * through LoadTime, so merely asking for the time left can fill the field and queue a save.
 */
#include "progression/timers/countdown.h"

#include <fmt/core.h>

#include "model/game_variables.h"
#include "model/user_controller.h"

namespace qv {
inline namespace PellumDailyRewards {

std::string CountdownText(TimeSpan left, std::string_view dayWord) {
  const int days = left.Days();
  if (days > 0) {
    // With the whole days taken off, 50 hours read as 2, the day word and 02:00:00; ClockText
    // alone would give 50:00:00.
    return fmt::format("{} {} {}", days, dayWord, ClockText(left - TimeSpan::FromDays(days)));
  }
  if (left.Hours() > 0) return ClockText(left);
  return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

std::string ClockText(TimeSpan left) {
  return fmt::format("{:02}:{:02}:{:02}", left.Days() * 24 + left.Hours(), left.Minutes(),
                     left.Seconds());
}

TimeSpan TimerProperties::Elapsed() {
  const DateTime start = LoadTime();  // first, as it may read the clock too
  return DateTime::Now() - start;
}

DateTime TimerProperties::LoadTime() {
  if (const auto saved = DateTime::FromTimerTime(savedTime_)) return *saved;
  const DateTime now = DateTime::Now();
  // Setting the start back by the whole period makes elapsed equal to it, which HasExpired counts
  // as over.
  const DateTime start = properties_.availableAtStart ? now - properties_.timeToPass : now;
  // Until the profile is loaded the start is only returned, so nothing is written to the field.
  if (GameVariables::instance->dataLoaded) SaveTime(start);
  return start;
}

void TimerProperties::SaveTime(DateTime start) {
  savedTime_ = start.ToTimerTime();
  UserController::SaveInQueue();
}

}  // namespace PellumDailyRewards
}  // namespace qv
