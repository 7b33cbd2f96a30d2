#include "progression/maps/level_map_mascot.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/object.h"

namespace qv {
namespace {

constexpr float kGlideMiddle = -50;
constexpr float kGlideReach = 100;
constexpr float kTravelSeconds = 2;
constexpr float kBank = 60;

// All that he covers in a glide, and where the middle of it may be: on the map at its widest, under
// the top bar and over the world's plate.
constexpr Vec2 kSweep{2 * kGlideReach + 160, 280};
constexpr Rect kSky{{-790, -1130}, {790, 1260}};
// From a button's middle. More than this is no better.
constexpr float kClearance = 100;
// From the button to the middle of the sweep, the best-looking first.
constexpr Vec2 kPerches[] = {{0, 250},   {-130, 250},  {130, 250},  {-260, 210}, {260, 210},
                             {-300, 90}, {300, 90},    {-300, 0},   {300, 0},    {-300, -90},
                             {300, -90}, {-260, -220}, {260, -220}, {0, -270}};

float ClearanceAt(Vec2 perch, std::span<const Vec2> buttonPositions) {
  if (!kSky.Contains(perch)) return -1;
  const Rect sweep = Rect::Around(perch, kSweep);
  float clearance = kClearance;
  for (const Vec2 button : buttonPositions) {
    clearance = std::min(clearance, Length(button - glm::clamp(button, sweep.min, sweep.max)));
  }
  return clearance;
}

}  // namespace

Vec2 LevelMapMascot::AnchorBeside(int level, std::span<const Vec2> buttonPositions) {
  const Vec2 button = buttonPositions[level];
  const Vec2 perch = std::ranges::max(
      kPerches, {}, [&](Vec2 offset) { return ClearanceAt(button + offset, buttonPositions); });
  return button + perch - Vec2(kGlideMiddle, 0);
}

void LevelMapMascot::TravelTo(Vec2 target) {
  coordsObject_ = object().position;
  newCoordsObject_ = target;
  moveToButton_ = true;
}

void LevelMapMascot::Update() {
  hover_.Advance();
  if (!moveToButton_) {
    lastRotation_ = hover_.Roll();
    object()
        .At(coordsObject_ + Vec2(kGlideMiddle + hover_.Glide(kGlideReach), 0))
        .Rotated(lastRotation_);
    return;
  }
  count_ += Time::Delta() / kTravelSeconds;
  const float bank = newCoordsObject_.x > coordsObject_.x ? -kBank : kBank;
  object()
      .At(Lerp(coordsObject_, newCoordsObject_, count_))
      .Rotated(Lerp(lastRotation_, bank, count_));
}

}  // namespace qv
