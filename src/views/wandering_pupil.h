// A pupil that now and then glances in a random direction, lingers, and comes back.
#pragma once

#include "engine/object.h"

namespace qv {

class WanderingPupil {
 public:
  // `radius` is in the units of the pupil's parent.
  WanderingPupil(Object& pupil, float radius)
      : pupil_(&pupil), rest_(pupil.position), radius_(radius) {}

  // A glance that is planned now comes `leastPause` seconds from now, or up to ten later.
  void Advance(float seconds, float leastPause);
  void Rest();

 private:
  Object* pupil_;
  Vec2 rest_;
  float radius_;
  Vec2 target_{0, 0};
  float clock_ = 0;  // below 0 during the pause
  float linger_ = 0;
  bool moving_ = false;
};

}  // namespace qv
