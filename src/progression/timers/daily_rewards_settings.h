// What a designer tunes in DailyRewardsSettingsData.json: how long each countdown runs, and what
// the days of the calendar hold.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/reward_codes.h"
#include "progression/timers/countdown.h"

namespace qv {

struct CalendarDayProperties {
  std::string dayTexture;
  int rewardValue = 0;
};

struct DailyRewardsSettings {
  // Throws FatalError when the text is unsound, or lacks a timer or the days.
  static DailyRewardsSettings Parse(std::string_view text);

  // By TimerButtonIDs.
  std::array<TimerProperties, TimerButtonIDs::Names.size()> allTimerButtons;
  TimerProperties calendar;
  // After the last day comes the first; otherwise the last one repeats.
  bool resetAtEnd = false;
  std::vector<CalendarDayProperties> allDays;
};

}  // namespace qv
