/*
 * Flies one lost piece along an arc for a second while it spins, shrinks and trails smoke.
 * SetValues picks the piece and fixes its path, OnEnable starts the smoke, Update moves it, and
 * Paint draws its parts. All of them depend on notSet_, which is true while a flight is running.
 */
#include "board/pieces/hp_loss_mover.h"

#include "board/pieces/flight.h"
#include "board/pieces/object_destroyer.h"
#include "board/pieces/particle_controller.h"
#include "engine/painter.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "model/colors_controller.h"
#include "views/board_sorting.h"
#include "views/obstacle_view.h"

namespace qv {
namespace {

// A second of flight, and time for the smoke to clear.
constexpr float kLifeSeconds = 1.5f;
// A smaller piece is enlarged to this many cells, so that the eye can follow it.
constexpr float kSmallestPiece = 0.62f;
// Many fly at once, and their smoke must not hide the board.
constexpr float kTrailThickness = 0.55f;

Vec2 RandomWayOut() {
  const bool overTheTop = Random::Range(0, 3) == 0;
  if (!overTheTop) return Flight::RandomWayAside();
  return {Random::Range(-9.0f, 9.0f), Random::Range(5.5f, 7.5f)};
}

}  // namespace

void HpLossMover::Build(Object& object) {
  object.Add<SortingGroup>(BoardSorting::Effects);
  object.Add<ObjectDestroyer>(kLifeSeconds);
  object.Add<HpLossMover>(Particles::AddSmokeTrail(object, kTrailThickness)).sorting =
      BoardSorting::Debris;
}

void HpLossMover::SetValues(int tileBaseType, int displayLevel, int tileColor, bool mirrored) {
  flyingObject_ = FindLostPiece(tileBaseType, displayLevel);
  // With no parts to draw there is no flight: OnEnable, Update and Paint then do nothing.
  notSet_ = !flyingObject_.parts.empty();
  if (!notSet_) return;

  count_ = 0;
  signRotation_ = Random::Sign();
  paper_ = ColorsController::GetColor(ColorCode::Theme);
  color = ColorsController::GetColor(tileColor);

  const Vec2 facing(mirrored ? -1 : 1, 1);
  const Vec2 size = flyingObject_.bounds.size();
  const float drawn = DrawnUnit(tileBaseType);
  // With a longest side of 31 units the floor is 0.62 / 31 = 0.02, so a piece drawn at 0.01 is
  // doubled, while one drawn at 0.03 keeps its size.
  unit_ = facing * std::max(drawn, kSmallestPiece / std::max(size.x, size.y));
  const OffsetController& offset = flyingObject_.offset;
  // The offset uses the drawn scale, not the enlarged one, so the piece starts where the obstacle
  // showed it.
  pointP0_ = object().position + Vec2(offset.offsetX, offset.offsetY) * facing * drawn;
  pointP2_ = pointP0_ + RandomWayOut();
  // Puts the piece at its start before the first Update, so it is not seen at the obstacle's
  // middle.
  Move();
}

void HpLossMover::OnEnable() {
  if (notSet_) smokeTrail_.Play();
}

void HpLossMover::Update() {
  if (!notSet_) return;
  count_ += Time::Delta();
  Move();
  notSet_ = count_ < 1;
  // Half a second of kLifeSeconds remains for the smoke.
  if (!notSet_) smokeTrail_.Stop();
}

void HpLossMover::Move() {
  object()
      .At(Flight::Arc(pointP0_, pointP2_, Flight::kTumbleApex, count_))
      .Rotated(signRotation_ * Flight::kTumbleDegreesPerSecond * count_)
      .Scaled(SmoothStep(1.2f, 0.1f, count_));
}

void HpLossMover::Paint(Painter& painter, const Placement& at) {
  if (!notSet_) return;
  Placement place = at;
  for (const auto& [sprite, colored] : flyingObject_.parts) {
    // Measured from the middle of the bounds, so that the parts keep their layout and the piece
    // spins about its own centre.
    const Vec2 offset = (sprite->pivot - flyingObject_.bounds.center()) * unit_;
    place.toScreen = at.toScreen * Affine::Of(offset, 0, unit_);
    painter.DrawSprite(place, *sprite, colored ? color : paper_);
  }
}

}  // namespace qv
