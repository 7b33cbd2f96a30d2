// One day of the calendar: a card with its number and its reward, which looks collected, ready,
// next in line or still far off.
#pragma once

#include "engine/animator.h"
#include "progression/calendar/calendar_manager.h"
#include "shell/ui.h"

namespace qv {

class DayButtonScript {
 public:
  static constexpr Vec2 kSize{264, 276};

  // `dayNumber` counts from 1.
  DayButtonScript(Object& parent, int dayNumber, const CalendarDayProperties& day,
                  ui::Action clicked);

  void Refresh(DayState state);
  // One beat of the countdown.
  void Animate() { animator_->Restart("Pulse"); }

 private:
  Image* card_;
  Object* selected_;
  Image* rewardImage_;
  Image* dayBg_;
  Text* dayText_;
  Animator* animator_;
  DayState state_ = DayState::Locked;
};

}  // namespace qv
