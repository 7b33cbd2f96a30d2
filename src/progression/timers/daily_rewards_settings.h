// What a designer tunes in DailyRewardsSettingsData.json: how long each countdown runs, and what
// the days of the calendar hold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/reward_codes.h"
#include "progression/timers/countdown.h"

namespace qv {
inline namespace PellumDailyRewards {

struct CalendarDayProperties {
  std::string dayTexture;
  int rewardValue = 0;
};

struct DailyRewardsSettings {
  // Throws FatalError when the text is unsound or lacks the days.
  static DailyRewardsSettings Parse(std::string_view text);

  // The properties of the timer of that TimerButtonIDs name, or none.
  const TimerButtonProperties* Find(std::string_view buttonID) const;

  std::vector<TimerButtonProperties> allTimerButtons;
  // The wait between two days.
  TimerButtonProperties calendar;
  // After the last day comes the first; otherwise the last one repeats.
  bool resetAtEnd = false;
  std::vector<CalendarDayProperties> allDays;
};

}  // namespace PellumDailyRewards
}  // namespace qv
