// The start times of the countdowns and the calendar's day, which the profile keeps under their
// save names: the names of TimerButtonIDs, "DailyRewardSavedTime" and "DailyRewardCurrentDay".
// A name that the profile does not keep reads as nothing and stores nothing.
#pragma once

#include <string>
#include <string_view>

#include "model/date_time.h"

namespace qv {
inline namespace PellumDailyRewards {

// A start time as the profile keeps it: empty for none, else DateTime::ToTimerTime's text.
using TimerTime = std::string;

namespace TimeMethods {

inline constexpr char DailyRewardSavedTime[] = "DailyRewardSavedTime";
inline constexpr char DailyRewardCurrentDay[] = "DailyRewardCurrentDay";

// Each of these three queues a save, even for a name that stores nothing.
void SaveTime(std::string_view saveName);
// The countdown started `remainingTime` ago.
void SaveTime(std::string_view saveName, TimeSpan remainingTime);
// The countdown of `openTime` is over already.
void MakeButtonAvailable(std::string_view saveName, TimeSpan openTime);
// Starts the countdown now when nothing, or nothing readable, is kept.
DateTime LoadTime(std::string_view saveName);
// Queues no save.
void ResetTime(std::string_view saveName);
bool SaveExists(std::string_view saveName);
// The time since `oldTime`.
TimeSpan SubtractTime(DateTime oldTime);

// Only "DailyRewardCurrentDay" keeps a day; SaveDay queues a save.
void SaveDay(std::string_view saveName, int currentDay);
int LoadDay(std::string_view saveName);
void ResetDay(std::string_view saveName);

}  // namespace TimeMethods
}  // namespace PellumDailyRewards
}  // namespace qv
