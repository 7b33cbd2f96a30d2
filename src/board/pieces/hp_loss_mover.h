// The piece that an obstacle loses with a layer, as it spins off the board on a trail of smoke.
#pragma once

#include "engine/graphic.h"
#include "views/lost_piece.h"

namespace qv {

class ParticleSystem;

class HpLossMover : public Graphic {
 public:
  static void Build(Object& object);

  explicit HpLossMover(ParticleSystem& smokeTrail) : smokeTrail_(smokeTrail) {}

  // Call it with the object on the middle of the obstacle, then Show its ObjectDestroyer.
  void SetValues(int tileBaseType, int displayLevel, int tileColor, bool mirrored = false);

 private:
  void OnEnable() override;
  void Update() override;
  void Paint(Painter& painter, const Placement& at) override;
  void Move();

  ParticleSystem& smokeTrail_;
  LostPiece flyingObject_;
  Color paper_;
  Vec2 unit_{0, 0};  // cells to a unit of the drawing; negative mirrors
  Vec2 pointP0_{0, 0};
  Vec2 pointP2_{0, 0};
  float count_ = 0;
  float signRotation_ = 1;
  bool notSet_ = false;  // a flight is running
};

}  // namespace qv
