// An item lying on the board, which belongs to a rack. Picked up, it either flies into that rack or
// tumbles off the screen; the board does the counting.
#pragma once

#include "engine/object.h"

namespace qv {

class AmmoRackController;
class BoxCollider;
class MiniAmmoRackController;
class ObjectPooler;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;

class DroppedItemController : public Component {
 public:
  static constexpr char kTag[] = "DroppedItem";

  // Builds its parts on `object`, which it is then added to.
  DroppedItemController(Object& object, ObjectPooler& pool);

  // All points are in the world. The rack's type and strength choose the picture.
  void ShowDroppedItem(int row, int column, Vec2 at, AmmoRackController& rack,
                       MiniAmmoRackController* miniRack, bool doAnimation = false);
  void SetExtractorImage();

  void MapToBomb(Vec2 start);
  // Throw2 grows out of nothing as it goes.
  void Throw(Vec2 start) { ThrowAway(start, false); }
  void Throw2(Vec2 start) { ThrowAway(start, true); }

  AmmoRackController* getParentRack() const { return parentRack_; }
  MiniAmmoRackController* getParentMiniRack() const { return parentMiniRack_; }

 private:
  enum class State { Appearing, Lying, DueInRack, Thrown };

  void Update() override;

  void SetImage(const Sprite* sprite);
  void ThrowAway(Vec2 start, bool fromNothing);
  void TakeOff(Vec2 start, State state);
  void Appear();
  void Tumble();
  void HandToFlyer();

  ObjectPooler& pool_;
  SpriteRenderer* droppedItem_;
  ParticleSystem* smokeTrail_;
  BoxCollider* collider_;

  AmmoRackController* parentRack_ = nullptr;
  MiniAmmoRackController* parentMiniRack_ = nullptr;
  State state_ = State::Lying;
  Vec2 pointP0_{0, 0};
  Vec2 pointP2_{0, 0};
  float count_ = 0;
  float signRotation_ = 1;
  bool minAnimate_ = false;
  bool isEgg_ = false;
};

}  // namespace qv
