// A bomb in the air. Thrown, it arcs from its rack to a cell and explodes there; in reverse it is a
// picked item on its way into a rack. It is only the show: the board times the landing itself.
#pragma once

#include "engine/object.h"

namespace qv {

class AmmoRackController;
class AudioSource;
class ParticleSystem;
class SpriteRenderer;

class BombToMapController : public Component {
 public:
  // Builds its parts on `object`, which it is then added to.
  explicit BombToMapController(Object& object);

  // The points are in the world. The flight begins when the object is shown.
  void SetValues(Vec2 start, Vec2 end, int type, int strength, bool reverse,
                 AmmoRackController& rack);
  int GetBombType() const { return bombType_; }
  // On its way back to a rack, it makes for where the rack is now.
  void UpdateEnd();

 private:
  void OnEnable() override;
  void Update() override;

  void MoveAlongCurve(float scale, float degrees);
  void FlyToBoard();
  void FlyToRack();
  void Explode();

  SpriteRenderer* bombImage_;
  Object* fuseEffect_;
  Object* explosion_;
  ParticleSystem* smoke_;
  ParticleSystem* sparks_;
  AudioSource* flightSound_;
  AudioSource* fuseAS_;

  Handle<AmmoRackController> parentRack_;  // the editor replaces the racks at any time
  Vec2 pointP0_{0, 0};
  Vec2 pointP2_{0, 0};
  float count_ = 0;
  float sign_ = 1;
  float reverseStart_ = 0;
  int bombType_ = 0;
  bool reverse_ = false;
  bool deact_ = false;
};

}  // namespace qv
