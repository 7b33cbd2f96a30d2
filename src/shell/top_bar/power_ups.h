// The row on the bar's lower edge that shows which modifiers are armed for the next throw.
#pragma once

#include <vector>

#include "engine/animator.h"

namespace qv {

class PowerUps : public Component {
 public:
  explicit PowerUps(Object& bar);

  void Place(bool botArrived);
  // By BombTypeCode.
  void Set(int modifier, bool armed);
  // Without the clip.
  void SetNow(int modifier, bool armed);
  void ClearNow();

 private:
  struct Indicator {
    int modifier;
    Animator& animator;
    bool armed = false;
    RoutineId change = RoutineId::None;
  };

  static Routine Appear(Animator* animator);
  static Routine Disappear(Animator* animator);

  Object& row_;
  std::vector<Indicator> indicators_;
};

}  // namespace qv
