#include "board/pieces/bomb_to_map_controller.h"

#include "board/board_controller.h"
#include "board/pieces/ammo_rack_controller.h"
#include "board/pieces/flight.h"
#include "board/pieces/particle_controller.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "model/colors_controller.h"
#include "shell/audio_controller.h"
#include "shell/ui.h"
#include "views/board_sorting.h"

namespace qv {
namespace {

// The flight is measured by a count, which is 1 at the end of the curve.
constexpr float kCountPerSecond = 1.5f;
constexpr float kExplosionCount = 1.03f;
constexpr float kFinalCount = 4;
constexpr float kReverseSeconds = 0.65f;

constexpr float kApex = 12;
constexpr float kLaunchScale = 1.3f;
// Cells to a unit of the bomb's picture, at a scale of 1.
constexpr float kBombUnit = 1.0f / 102;

// 1 at the zoom that the flight is laid out for.
float CameraAdjust() { return Camera::instance->orthographicSize() / 8.5f; }
float SmallestScale() { return std::min(0.4f / (CameraAdjust() * CameraAdjust()), kLaunchScale); }

}  // namespace

BombToMapController::BombToMapController(Object& object) {
  object.Add<SortingGroup>(Flight::kOverRacks);
  flightSound_ = &object.Add<AudioSource>(AudioController::kEffectsVolume);
  flightSound_->playOnEnable = true;

  smoke_ = &Particles::AddSmokeTrail(object);
  sparks_ = &Particles::AddSparks(object, 1.3f, true);
  bombImage_ = &object.AddChild("Bomb").Add<SpriteRenderer>();
  fuseEffect_ = &Particles::AddFuse(bombImage_->object());
  fuseAS_ = fuseEffect_->Get<AudioSource>();
  explosion_ = &Particles::AddExplosion(object, "Explosion", 1);
  // Over the puffs along its way, but under the racks.
  explosion_->Add<SortingGroup>(BoardSorting::Explosion);
}

void BombToMapController::SetValues(Vec2 start, Vec2 end, int type, int strength, bool reverse,
                                    AmmoRackController& rack) {
  parentRack_ = &rack;
  reverse_ = reverse;
  bombType_ = type;
  pointP0_ = start;
  pointP2_ = end;
  count_ = 0;
  deact_ = false;
  sign_ = Random::Sign();
  reverseStart_ = SmallestScale();

  bombImage_->sprite = BoardController::GetBombToMapImage(type, strength);
  bombImage_->color = ColorsController::GetColor(type);
  bombImage_->object().SetActive(true);
  fuseEffect_->SetActive(!reverse);
  explosion_->SetActive(false);
  flightSound_->clip =
      reverse ? AudioController::manualPickup : Random::Pick(AudioController::throwEffect);
}

void BombToMapController::OnEnable() {
  if (reverse_) {
    Listen(BoardController::RackScrolling, [this] { UpdateEnd(); });
    After(kReverseSeconds, [this] { object().SetActive(false); });
    FlyToRack();
  } else {
    smoke_->Play();
    sparks_->Play();
    FlyToBoard();
  }
}

void BombToMapController::Update() {
  count_ += kCountPerSecond * Time::Delta();
  if (reverse_) {
    FlyToRack();
  } else if (count_ < kExplosionCount) {
    FlyToBoard();
  } else if (!deact_) {
    Explode();
  } else if (count_ >= kFinalCount) {
    object().SetActive(false);
  }
}

void BombToMapController::MoveAlongCurve(float scale, float degrees) {
  object().SetWorldPosition(Flight::Arc(pointP0_, pointP2_, kApex * CameraAdjust(), count_));
  bombImage_->object().Scaled(scale * kBombUnit).Rotated(sign_ * degrees);
}

void BombToMapController::FlyToBoard() {
  const float scale = std::max(kLaunchScale - count_, SmallestScale());
  MoveAlongCurve(scale, 360 * count_ / kCountPerSecond);
  fuseAS_->volume = Clamp01(1 - count_) * 0.5f;
  smoke_->object().Scaled(scale);
  sparks_->object().SetWorldPosition(fuseEffect_->WorldPosition());
}

void BombToMapController::UpdateEnd() {
  if (reverse_ && parentRack_) pointP2_ = parentRack_->getBombButton().LocalToWorld().origin;
}

void BombToMapController::FlyToRack() {
  if (!parentRack_) return object().SetActive(false);
  // The rack moves as the strip scrolls, as it opens up, and in the world as the camera pans, so
  // the end is taken anew every frame as well.
  UpdateEnd();
  const Affine button = parentRack_->getBombButton().LocalToWorld();
  MoveAlongCurve(Lerp(reverseStart_, Length(button.y) / kBombUnit, count_), Lerp(0, 360, count_));
}

void BombToMapController::Explode() {
  deact_ = true;
  object().SetWorldPosition(pointP2_);
  bombImage_->object().SetActive(false);
  smoke_->Stop();
  sparks_->Stop();
  Particles::Detonate(*explosion_, bombType_);
}

}  // namespace qv
