/*
 * Reads and writes the countdowns' starts and the calendar's day in the profile by save name.
 * Field turns a name into a pointer to the profile's string, or null for an unknown name, and the
 * functions for start times build on it. Store is the one place that writes a start and queues the
 * save.
 */
#include "progression/timers/time_methods.h"

#include "model/game_variables.h"
#include "model/reward_codes.h"
#include "model/user_controller.h"

namespace qv {
inline namespace PellumDailyRewards {
namespace TimeMethods {
namespace {

TimerTime* Field(std::string_view saveName) {
  Profile& profile = *GameVariables::instance;
  if (saveName == DailyRewardSavedTime) return &profile.rewardSavedTime;
  if (saveName == TimerButtonIDs::Names[TimerButtonIDs::Kinder1]) return &profile.kinderSavedTime;
  if (saveName == TimerButtonIDs::Names[TimerButtonIDs::DailyQuest]) {
    return &profile.dailyStorySavedTime;
  }
  if (saveName == TimerButtonIDs::Names[TimerButtonIDs::MonthlyQuest]) {
    return &profile.monthlyStorySavedTime;
  }
  return nullptr;
}

void Store(std::string_view saveName, DateTime start) {
  if (TimerTime* field = Field(saveName)) *field = start.ToTimerTime();
  UserController::SaveInQueue();
}

}  // namespace

void SaveTime(std::string_view saveName) { Store(saveName, DateTime::Now()); }

void SaveTime(std::string_view saveName, TimeSpan remainingTime) {
  // The span is time already passed: 2 hours given at 12:00 store 10:00, which leaves 22 hours of
  // a 24-hour wait. A negative span puts the start in the future and lengthens the wait.
  Store(saveName, DateTime::Now() - remainingTime);
}

void MakeButtonAvailable(std::string_view saveName, TimeSpan openTime) {
  SaveTime(saveName, openTime);
}

DateTime LoadTime(std::string_view saveName) {
  if (const TimerTime* field = Field(saveName)) {
    if (const auto saved = DateTime::FromTimerTime(*field)) return *saved;
  }
  const DateTime now = DateTime::Now();
  // Unlike TimerProperties::LoadTime, this knows no settings and begins a full wait. A countdown
  // that should be over at first sight needs MakeButtonAvailable before this call.
  Store(saveName, now);
  return now;
}

void ResetTime(std::string_view saveName) {
  if (TimerTime* field = Field(saveName)) field->clear();
}

bool SaveExists(std::string_view saveName) {
  const TimerTime* field = Field(saveName);
  // Unreadable text counts as saved here, although LoadTime replaces it with the present time.
  return field && !field->empty();
}

// Negative after the clock was set back, which HasExpired takes as not yet over.
TimeSpan SubtractTime(DateTime oldTime) { return DateTime::Now() - oldTime; }

void SaveDay(std::string_view saveName, int currentDay) {
  if (saveName != DailyRewardCurrentDay) return;
  GameVariables::instance->rewardCurrentDay = currentDay;
  UserController::SaveInQueue();
}

int LoadDay(std::string_view saveName) {
  return saveName == DailyRewardCurrentDay ? GameVariables::instance->rewardCurrentDay : 0;
}

void ResetDay(std::string_view saveName) { SaveDay(saveName, 0); }

}  // namespace TimeMethods
}  // namespace PellumDailyRewards
}  // namespace qv
