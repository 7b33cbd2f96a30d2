#include "progression/timer_button.h"

#include "engine/localization.h"
#include "progression/timers/timer_button_manager.h"

namespace qv::TimerButton {
namespace {

SavedCountdown Timer(int id) { return TimerButtonManager::instance->GetTimer(id); }

}  // namespace

bool TimeExpired(int id) { return Timer(id).TimeExpired(); }

TimeSpan GetRemainingTime(int id) { return Timer(id).GetRemainingTimeSpan(); }

std::string GetRemainingText(int id) {
  const TimeSpan left = GetRemainingTime(id);
  return CountdownText(left, left.Days() == 0 ? "" : Localize(DayWordKey(left.Days())));
}

void ResetTimer(int id) { Timer(id).Restart(); }

void AddTime(int id, TimeSpan time) { Timer(id).Postpone(time); }

}  // namespace qv::TimerButton
