/*
 * Runs an item on the board as a small state machine that Update advances each frame.
 * ShowDroppedItem comes first: it stores the rack that the later steps read and undoes what an
 * earlier flight left behind. MapToBomb and ThrowAway both go through TakeOff, which notes the
 * start and stops taps. The next Update then either hands the flight to a pooled
 * BombToMapController or moves the item itself along an arc, and both ways end with the object
 * inactive.
 */
#include "board/pieces/dropped_item_controller.h"

#include "board/board_controller.h"
#include "board/pieces/ammo_rack_controller.h"
#include "board/pieces/bomb_to_map_controller.h"
#include "board/pieces/flight.h"
#include "board/pieces/object_pooler.h"
#include "board/pieces/particle_controller.h"
#include "engine/animator.h"
#include "engine/raycast.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "model/bomb_codes.h"
#include "model/colors_controller.h"
#include "shell/ui.h"
#include "views/board_sorting.h"

namespace qv {
namespace {

// The width of any item's picture, in cells.
constexpr float kItemSize = 0.86f;
// An egg's trail outlasts its flight, whose count ends at 1.
constexpr float kEggFinalCount = 3;

float Lift(int type) {
  return BombTypeCode::IsSpecial(type) || BombTypeCode::IsHiddenRack(type) ? 0.08f : 0;
}

}  // namespace

DroppedItemController::DroppedItemController(Object& object, ObjectPooler& pool) : pool_(pool) {
  collider_ = &object.Tagged(kTag).Add<BoxCollider>();
  smokeTrail_ = &Particles::AddSmokeTrail(object);
  smokeTrail_->sorting = Flight::kOverRacks;
  Object& picture = object.AddChild("Item");
  droppedItem_ = &picture.Add<SpriteRenderer>();
  // It bobs, to be told from the obstacles as something to tap.
  picture.Add<Animator>()
      .Add(Clip("Bob").Key("", Property::Y, {{0, 0}, {0.6f, 0.06f}, {1.2f, 0}}).Looping())
      .defaultState = "Bob";
}

void DroppedItemController::ShowDroppedItem(int row, int column, Vec2 at, AmmoRackController& rack,
                                            MiniAmmoRackController* miniRack, bool doAnimation) {
  parentRack_ = &rack;
  parentMiniRack_ = miniRack;
  isEgg_ = rack.type == BombTypeCode::SurpriseEgg;
  SetImage(BoardController::GetBombToMapImageCatalog(rack.type, rack.strength));
  droppedItem_->color = ColorsController::GetColor(rack.type);
  // A past flight leaves the picture sorted over the racks, and may leave it disabled along with
  // the collider, so all three are put back here.
  droppedItem_->sorting = BoardSorting::At(row, column, BoardSorting::DroppedItem);
  droppedItem_->SetEnabled(true);
  collider_->SetEnabled(true);

  state_ = doAnimation ? State::Appearing : State::Lying;
  count_ = 0;
  // The zero rotation clears the turn left by a tumble.
  object().Scaled(doAnimation ? 0 : 1).Rotated(0).SetWorldPosition(at + Vec2(0, Lift(rack.type)));
  object().SetActive(true);
}

// Call it after ShowDroppedItem, which would replace this picture with the rack's. The rack's
// colour stays.
void DroppedItemController::SetExtractorImage() { SetImage(LoadSprite("ui/icons/extractorOn")); }

void DroppedItemController::MapToBomb(Vec2 start) { TakeOff(start, State::DueInRack); }

void DroppedItemController::SetImage(const Sprite* sprite) {
  droppedItem_->sprite = sprite;
  // Only the width is fitted and the height follows: a sprite 172 units wide gets 0.86 / 172 =
  // 0.005.
  droppedItem_->unit = kItemSize / sprite->size.x;
}

// An item that is still appearing goes too: it has been credited, and must not be picked again.
void DroppedItemController::ThrowAway(Vec2 start, bool fromNothing) {
  // A second throw would restart the flight and pick a new direction.
  if (state_ == State::Thrown) return;
  TakeOff(start, State::Thrown);
  minAnimate_ = fromNothing;
  signRotation_ = Random::Sign();
  pointP2_ = start + Flight::RandomWayAside();
  if (fromNothing) object().Scaled(0);
  if (isEgg_) smokeTrail_->Play();
}

void DroppedItemController::TakeOff(Vec2 start, State state) {
  state_ = state;
  pointP0_ = start;
  count_ = 0;
  droppedItem_->sorting = Flight::kOverRacks;
  collider_->SetEnabled(false);
}

void DroppedItemController::Update() {
  if (state_ == State::Appearing) Appear();
  if (state_ == State::DueInRack) HandToFlyer();
  if (state_ == State::Thrown) Tumble();
}

void DroppedItemController::Appear() {
  // The size overshoots to 1.3 at a count of 0.8, about 0.13 seconds in, then drops to 1. The item
  // counts as lying from 1.1 on.
  count_ += 6 * Time::Delta();
  object().Scaled(count_ < 0.8f ? Lerp(0, 1.3f, count_ / 0.8f) : 1);
  if (count_ >= 1.1f) state_ = State::Lying;
}

void DroppedItemController::Tumble() {
  count_ += 2 * Time::Delta();
  if (count_ > 1) {
    droppedItem_->SetEnabled(false);
    smokeTrail_->Stop();
    // The flight lasts half a second. An egg's object stays active, unseen, for about one more, so
    // that the smoke already in the air can fade.
    const bool lingers = isEgg_ && count_ < kEggFinalCount;
    object().SetActive(lingers);
    return;
  }
  // From nothing, the first quarter of the flight grows the item to full size and the rest shrinks
  // it: a count of 0.625 is halfway from 1 to 0.3.
  const float scale = !minAnimate_     ? SmoothStep(1, 0.3f, count_)
                      : count_ < 0.25f ? SmoothStep(0, 1, 4 * count_)
                                       : SmoothStep(1, 0.3f, (count_ - 0.25f) * 4 / 3);
  object().rotation += signRotation_ * Flight::kTumbleDegreesPerSecond * Time::Delta();
  object().Scaled(scale).SetWorldPosition(
      Flight::Arc(pointP0_, pointP2_, Flight::kTumbleApex, count_));
}

void DroppedItemController::HandToFlyer() {
  AmmoRackController& rack = *parentRack_;
  auto& flyer = pool_.Take<BombToMapController>(PoolCode::FlyingBomb);
  flyer.SetValues(pointP0_, rack.getBombButton().WorldPosition(), rack.type, rack.strength, true,
                  rack);
  // Activation comes after SetValues because the flyer's OnEnable already reads the direction, the
  // points and the rack.
  flyer.object().SetActive(true);
  object().SetActive(false);
}

}  // namespace qv
