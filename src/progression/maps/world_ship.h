// The mascot's ship on the world map. It hovers where it is moored, and travels by spinning into a
// black hole, crossing the map as a comet and tumbling out of another.
#pragma once

#include "engine/component.h"
#include "progression/maps/hover.h"

namespace qv {

class Animator;
class ParticleSystem;

class WorldShip : public Component {
 public:
  static WorldShip& Create(Object& parent);
  explicit WorldShip(Object& root);

  void MoorAt(Vec2 anchor);
  // He stays where he was until he warps out at `to`.
  void WarpIn(Vec2 from, Vec2 to);
  // Between the two warps; `progress` runs from 0 to 1.
  void Streak(float progress);
  void WarpOut();

 private:
  void Update() override;

  Object& portal_;
  Object& glimoShip_;
  ParticleSystem& sparks_;
  ParticleSystem& cometTail_;
  Object& comet_;
  Animator& animator_;
  Hover hover_;
  // Where he hovers, and the two ends of a trip.
  Vec2 coordsShip_{0, 0};
  Vec2 oldCoordsShip_{0, 0};
  Vec2 newCoordsShip_{0, 0};
  bool keepOldCoords_ = false;
};

}  // namespace qv
