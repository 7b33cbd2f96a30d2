#include "progression/maps/level_map_mascot.h"

#include "engine/object.h"

namespace qv {
namespace {

constexpr float kGlideMiddle = -50;
constexpr float kGlideReach = 100;
constexpr float kTravelSeconds = 2;
constexpr float kBank = 60;

}  // namespace

void LevelMapMascot::TravelTo(Vec2 target) {
  coordsObject_ = object().position;
  newCoordsObject_ = target;
}

void LevelMapMascot::Update() {
  hover_.Advance();
  if (!newCoordsObject_) {
    lastRotation_ = Hover::Roll();
    object()
        .At(coordsObject_ + Vec2(kGlideMiddle + hover_.Glide(kGlideReach), 0))
        .Rotated(lastRotation_);
    return;
  }
  count_ += Time::Delta() / kTravelSeconds;
  const float bank = newCoordsObject_->x > coordsObject_.x ? -kBank : kBank;
  object()
      .At(Lerp(coordsObject_, *newCoordsObject_, count_))
      .Rotated(Lerp(lastRotation_, bank, count_));
}

}  // namespace qv
