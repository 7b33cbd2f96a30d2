// One day of the calendar: a card with its number and its reward, which looks collected, ready,
// next in line or still far off.
#pragma once

#include "engine/animator.h"
#include "progression/calendar/calendar_manager.h"
#include "shell/ui.h"

namespace qv {
inline namespace PellumDailyRewards {

class DayButtonScript {
 public:
  static constexpr Vec2 kSize{264, 276};
  // The triggers of the card's beat.
  static constexpr char kPulseOn[] = "PulseOn";
  static constexpr char kPulseOff[] = "PulseOff";

  // An empty card. `dayNumber` counts from 1. `collect` is what a tap does while the day is ready.
  DayButtonScript(Object& parent, int dayNumber, ui::Action collect);
  DayButtonScript(const DayButtonScript&) = delete;
  DayButtonScript& operator=(const DayButtonScript&) = delete;

  // Puts the day's number, picture and amount on the card, and shows it as `state` says.
  void Initialize(const CalendarDayProperties& day, DayState state);
  void Refresh(DayState state);
  // One beat of the countdown, on the day that is next in line.
  void Animate();
  void DisableAnimator();
  void ButtonClicked();
  const Animator& animator() const { return *animator_; }

 private:
  Image* card_;
  Object* selected_;
  Image* rewardImage_;
  Text* rewardValue_;
  Image* dayBg_;
  Text* dayText_;
  Animator* animator_;
  int dayNumber_;
  ui::Action collect_;
  DayState state_ = DayState::Locked;
};

}  // namespace PellumDailyRewards
}  // namespace qv
