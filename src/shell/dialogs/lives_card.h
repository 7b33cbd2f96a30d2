// The lives on the profile: how many there are, and beside them the one thing to do about it. That
// is to refill them, to buy room for another, or nothing.
#pragma once

#include "engine/animator.h"
#include "engine/ui/text.h"

namespace qv {

class LivesCard {
 public:
  explicit LivesCard(Object& card);

  void Refresh();
  Animator& pulse() const { return pulse_; }

 private:
  Object& noLivesHighlight_;
  Animator& pulse_;
  Text& currentLivesText_;
  Text& currentLivesMaxText_;
  Object& refillEnergy_;
  Object& buyExtraEnergy_;
  Text& maxEnergyReached_;
  Text* currentTimeToLife_;
  Text* refillButtonText_;
  Text* buyMaxEnergy_;
  Text* priceExtraEnergy_;
};

}  // namespace qv
