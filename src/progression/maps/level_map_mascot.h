// The mascot on a level map. He rides the selected level, or hovers beside it where the buttons
// crowd it, and banks away towards another level when it is chosen.
#pragma once

#include <span>

#include "engine/component.h"
#include "progression/maps/hover.h"

namespace qv {

class LevelMapMascot : public Component {
 public:
  // His figure stands this far above the point he glides about, so that on a level he rides it.
  static constexpr float kLift = 140;
  static constexpr float kScale = 0.3f;

  // That level's place, unless gliding there would take him behind another level's number: then
  // the nearest place beside it from which he passes behind none.
  static Vec2 Anchor(int level, std::span<const Vec2> buttonPositions);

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
