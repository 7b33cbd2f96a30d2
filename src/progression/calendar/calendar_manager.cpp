#include "progression/calendar/calendar_manager.h"

#include <algorithm>

#include "model/game_variables.h"
#include "platform/log.h"
#include "progression/timers/timer_button_manager.h"

namespace qv {
namespace {

const DailyRewardsSettings& Settings() { return TimerButtonManager::instance->settings(); }

SavedCountdown Wait() { return {GameVariables::instance->rewardSavedTime, Settings().calendar}; }

int DayCount() { return static_cast<int>(Settings().allDays.size()); }

}  // namespace

std::string FormatValue(int value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, '.');
  return text;
}

std::span<const CalendarDayProperties> CalendarManager::AllDays() { return Settings().allDays; }

int CalendarManager::GetCurrentDay() {
  return std::clamp(GameVariables::instance->rewardCurrentDay, 0, DayCount() - 1);
}

bool CalendarManager::TimeExpired() {
  return GameVariables::instance->rewardedAdCalendarWatched || Wait().TimeExpired();
}

TimeSpan CalendarManager::GetRemainingTimeSpan() {
  return TimeExpired() ? TimeSpan{} : Wait().GetRemainingTimeSpan();
}

void CalendarManager::AdvanceDay() {
  Profile& profile = *GameVariables::instance;
  profile.rewardCurrentDay = DayAfter(GetCurrentDay(), DayCount(), Settings().resetAtEnd);
  profile.rewardedAdCalendarWatched = false;
  Wait().Restart();
  LogInfo("The wait for calendar day {} starts at {}", profile.rewardCurrentDay + 1,
          DateTime::Now().ToInvariantText());
}

}  // namespace qv
