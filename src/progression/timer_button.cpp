/*
 * Free functions that pass each call to the one TimerButtonManager, which must exist by then.
 */
#include "progression/timer_button.h"

namespace qv {
inline namespace PellumDailyRewards {
namespace TimerButton {
namespace {

TimerButtonManager& Manager() { return *TimerButtonManager::instance; }

}  // namespace

bool TimeExpired(int id) { return Manager().TimeExpired(id); }

TimeSpan GetRemainingTime(int id) { return Manager().GetRemainingTimeSpan(id); }

std::string GetRemainingText(int id) { return Manager().GetRemainingTime(id); }

void ResetTimer(int id) { Manager().ResetTimer(id); }

// The last argument gives the direction: false adds the time, true in RemoveTime takes it away, so
// both are given a positive span.
void AddTime(int id, TimeSpan time) { Manager().ModifyTime(id, time, false); }

void RemoveTime(int id, TimeSpan time) { Manager().ModifyTime(id, time, true); }

void AddClickListener(TimerButtonManager::ClickListener listener) {
  Manager().AddClickListener(std::move(listener));
}

}  // namespace TimerButton
}  // namespace PellumDailyRewards
}  // namespace qv
