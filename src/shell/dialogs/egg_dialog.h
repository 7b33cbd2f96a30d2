// The surprise egg in its nest: the countdown while it hatches, then what it holds and the button
// that collects it.
#pragma once

#include <vector>

#include "engine/animator.h"

namespace qv {

inline namespace PellumDailyRewards {
class TimerButtonScript;
}

class EggDialog : public Component {
 public:
  explicit EggDialog(Object& sheet);

  // The list of contents grows with its rows.
  static float RewardsHeight(int rows);

  void InitKinderButtons();
  // Puts the countdown away and lists what the egg holds.
  void HideKinderButtons();
  // True hides the list of the egg's contents; false shows it.
  void ToggleKinderItems(bool value);
  void GiveKinderReward();
  Animator& pulse() const { return pulse_; }

 private:
  void OnEnable() override;

  void ListRewards();

  Object& glow_;
  Animator& pulse_;
  Object& hatching_;
  TimerButtonScript& kinderButton1_;
  Object& rewards_;
  std::vector<Object*> rows_;
  Object& collectButton_;
  Object& laterButton_;
};

}  // namespace qv
