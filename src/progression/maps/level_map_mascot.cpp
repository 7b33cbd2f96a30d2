#include "progression/maps/level_map_mascot.h"

#include "engine/math.h"
#include "engine/object.h"

namespace qv {
namespace {

constexpr float kGlideMiddle = -50;
constexpr float kGlideReach = 100;
constexpr float kTravelSeconds = 2;
constexpr float kBank = 60;

// His ship, body and head, in his figure's own units, with a margin for the moments between those
// that are tried.
constexpr Rect kFigure{{-280, -500}, {280, 340}};
// Where the middle of his glide may be: on the map at its widest, under the top bar and over the
// world's plate.
constexpr Vec2 kGlideMiddleAbove{
    kGlideMiddle,
    LevelMapMascot::kLift + (kFigure.min.y + kFigure.max.y) / 2 * LevelMapMascot::kScale};
constexpr Rect kSky{{-790, -1130}, {790, 1260}};
// Ever further from his level, and round it from straight above.
constexpr float kRingStep = 40;
constexpr int kRings = 15;
constexpr int kBearings = 12;

// Drawn under the buttons, he may pass behind their rims; but behind another level's number, in the
// middle of its button, he would seem to be at that level, and off his own he is lost behind it.
// Anywhere in his glide and his rocking; the level given is the one he rides.
bool PassesBehindANumber(Vec2 anchor, int level, std::span<const Vec2> buttonPositions) {
  if (!kSky.Contains(anchor + kGlideMiddleAbove)) return true;
  constexpr int kSteps = 10;
  constexpr float kRolls[] = {-Hover::kMaxRoll, -Hover::kMaxRoll / 2, 0, Hover::kMaxRoll / 2,
                              Hover::kMaxRoll};
  const Affine figure = Affine::Of({0, LevelMapMascot::kLift}, 0, Vec2(LevelMapMascot::kScale));
  for (int glide = -kSteps; glide <= kSteps; ++glide) {
    const Vec2 at = anchor + Vec2(kGlideMiddle + glide * kGlideReach / kSteps, 0);
    for (const float roll : kRolls) {
      const Affine toFigure = (Affine::Of(at, roll, Vec2(1)) * figure).Inverse();
      for (int other = 0; other < std::ssize(buttonPositions); ++other) {
        if (other != level && kFigure.Contains(toFigure.Point(buttonPositions[other]))) {
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

Vec2 LevelMapMascot::Anchor(int level, std::span<const Vec2> buttonPositions) {
  const Vec2 button = buttonPositions[level];
  if (!PassesBehindANumber(button, level, buttonPositions)) return button;
  // Beside it, out from behind his own level if he can be; else at least from behind the others.
  for (const int ridden : {-1, level}) {
    for (int ring = 1; ring <= kRings; ++ring) {
      for (int bearing = 0; bearing < kBearings; ++bearing) {
        // Up, then either side of it in turn, down last.
        const int side = bearing % 2 == 0 ? 1 : -1;
        const float degrees = 90 + side * 360.0f / kBearings * ((bearing + 1) / 2);
        const Vec2 anchor = button + UnitVector(degrees) * (ring * kRingStep);
        if (!PassesBehindANumber(anchor, ridden, buttonPositions)) return anchor;
      }
    }
  }
  // Drawn under the buttons, he hides none of them even so.
  return button;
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
