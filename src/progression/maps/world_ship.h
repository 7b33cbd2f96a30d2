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
  void WarpIn();
  // Between the two warps; `progress` runs from 0 to 1.
  void Streak(Vec2 from, Vec2 to, float progress);
  void WarpOut(Vec2 anchor);

 private:
  void Update() override;

  Object& portal_;
  Object& glimoShip_;
  ParticleSystem& sparks_;
  ParticleSystem& cometTail_;
  Object& comet_;
  Animator& animator_;
  Hover hover_;
};

}  // namespace qv
