// The three stars of a won level, and the confetti. Stars that were there before are coloured at
// once; a better result is counted out from the first star, in its own colour. The confetti lies
// on a layer of its own, under the sheet, so that it bursts from behind it and never over its
// title.
#pragma once

#include <array>
#include <vector>

#include "engine/animator.h"
#include "engine/particles.h"
#include "engine/ui/image.h"

namespace qv {

class StarAward : public Component {
 public:
  StarAward(Object& group, Object& confettiLayer);

  // With `again`, the stars only stand as the award left them.
  void ShowStars(bool again = false);

 private:
  struct Star {
    Image* image;
    ParticleSystem* sparkles;
  };

  // Both take a LevelStatus.
  void Paint(int status);
  Routine AnimateStars(int status);

  Animator& levelStatusAnimator_;
  std::array<Star, 3> stars_{};
  std::vector<ParticleSystem*> confetti_;
};

}  // namespace qv
