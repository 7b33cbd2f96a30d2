// The countdowns of the surprise egg and of the two stories, by TimerButtonIDs. Their starts are in
// the profile and nowhere else, so they run on while the game is closed.
#pragma once

#include <string>

#include "model/date_time.h"
#include "model/reward_codes.h"
#include "progression/timers/timer_button_manager.h"

namespace qv {
inline namespace PellumDailyRewards {
namespace TimerButton {

// A countdown that has never run starts the first time it is asked about.
bool TimeExpired(int id);
// Zero once it has expired.
TimeSpan GetRemainingTime(int id);
// As "2 days 05:03:02", "05:03:02" or "03:02".
std::string GetRemainingText(int id);

// Each of these saves.
void ResetTimer(int id);
void AddTime(int id, TimeSpan time);
void RemoveTime(int id, TimeSpan time);

void AddClickListener(TimerButtonManager::ClickListener listener);

}  // namespace TimerButton
}  // namespace PellumDailyRewards
}  // namespace qv
