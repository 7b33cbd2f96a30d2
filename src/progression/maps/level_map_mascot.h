// The mascot on a level map. He hovers beside the selected level, and banks away towards another
// when it is chosen.
#pragma once

#include <span>

#include "engine/component.h"
#include "progression/maps/hover.h"

namespace qv {

class LevelMapMascot : public Component {
 public:
  // An anchor from which he glides next to that level's button, as clear of the others as can be.
  static Vec2 AnchorBeside(int level, std::span<const Vec2> buttonPositions);

  explicit LevelMapMascot(Vec2 anchor) : coordsObject_(anchor) {}

  // He stays there; the scene is about to change.
  void TravelTo(Vec2 target);

 private:
  void Update() override;

  Hover hover_;
  Vec2 coordsObject_;
  Vec2 newCoordsObject_{0, 0};
  bool moveToButton_ = false;
  float count_ = 0;
  float lastRotation_ = 0;
};

}  // namespace qv
