// The monkey's hands: gestures aimed at random, most often at something that will answer.
#pragma once

#include "driver/driver.h"
#include "workshop/dice.h"

namespace qv {

class Gestures {
 public:
  Gestures(Driver& driver, workshop::Dice& dice) : driver_(driver), dice_(dice) {}

  void Tap();
  void DoubleTap();
  // Two different things, before the first has had time to cover the second.
  void TapTwoThings();
  void Hold();
  void Drag();
  void Zoom();
  void Type();
  void PressBack() { driver_.PressBack(); }
  // Presses, and lets go only after `meanwhile`.
  void HoldDuring(const std::function<void()>& meanwhile);
  // Any rack at any cell, or the solution's next move. Away from the board it is a tap.
  void Throw();

 private:
  Vec2 Anywhere();
  Vec2 AnyControl();
  Vec2 AnyCell();
  Vec2 Aim();

  Driver& driver_;
  workshop::Dice& dice_;
};

}  // namespace qv
