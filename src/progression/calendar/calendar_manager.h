// Where the player stands in the calendar: the current day and the wait for it. Both are read from
// the profile each time, so there is nothing to forget when the profile is replaced.
#pragma once

#include <span>
#include <string>

#include "progression/timers/daily_rewards_settings.h"

namespace qv {

enum class DayState { Claimed, Ready, Current, Locked };

// Days count from 0 here.
constexpr DayState StateOfDay(int day, int currentDay, bool timeExpired) {
  if (day != currentDay) return day < currentDay ? DayState::Claimed : DayState::Locked;
  return timeExpired ? DayState::Ready : DayState::Current;
}
constexpr int DayAfter(int day, int dayCount, bool resetAtEnd) {
  if (day + 1 < dayCount) return day + 1;
  return resetAtEnd ? 0 : dayCount - 1;
}

// With a dot between groups of three digits.
std::string FormatValue(int value);

namespace CalendarManager {

std::span<const CalendarDayProperties> AllDays();
int GetCurrentDay();
bool TimeExpired();
// Zero once the current day is ready.
TimeSpan GetRemainingTimeSpan();
// Moves on to the next day, starts the wait for it, and saves.
void AdvanceDay();

}  // namespace CalendarManager
}  // namespace qv
