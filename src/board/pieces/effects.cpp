/*
 * Takes each effect from the pool, places it, sets what varies and only then shows it. The Build
 * functions make the matching templates, whose ObjectDestroyer holds the lifetime, so callers have
 * nothing to clean up.
 */
#include "board/pieces/effects.h"

#include "board/pieces/hp_loss_mover.h"
#include "board/pieces/object_destroyer.h"
#include "board/pieces/object_pooler.h"
#include "board/pieces/particle_controller.h"
#include "board/pieces/tile_controller.h"
#include "engine/animator.h"
#include "model/colors_controller.h"
#include "views/board_sorting.h"

namespace qv {
namespace {

// The mark holds its cell until the bomb is there.
constexpr float kTapMarkSeconds = 0.7f;
constexpr float kPuffSeconds = 0.8f;

// Returns the effect placed but not yet shown, so that the caller can still set its colour or
// piece before calling Show.
ObjectDestroyer& Place(ObjectPooler& pool, int poolCode, Vec2 at) {
  auto& effect = pool.Take<ObjectDestroyer>(poolCode);
  effect.object().SetWorldPosition(at);
  return effect;
}

}  // namespace

void ScreenTap(ObjectPooler& pool, Vec2 at, int rackType) {
  ObjectDestroyer& mark = Place(pool, PoolCode::TapMark, at);
  ParticleController::SetBombType(mark.object(), rackType);
  mark.object().GetInChildren<SpriteRenderer>()->color = ColorsController::GetColor(rackType);
  mark.Show();
}

void ShowPuff(ObjectPooler& pool, Vec2 at) { Place(pool, PoolCode::Puff, at).Show(); }

void ShowHpLoss(ObjectPooler& pool, const TileController& obstacle, int displayLevel) {
  const Object* view = obstacle.tileSprite();
  // An obstacle without a view has no place to throw a piece from, so nothing is taken from the
  // pool.
  if (!view) return;
  ObjectDestroyer& piece = Place(pool, PoolCode::HpLoss, view->WorldPosition());
  // The object must already be in place, as SetValues works out the flight from its position. A
  // negative x scale means that the view is mirrored, and the piece is then mirrored too.
  piece.object().Get<HpLossMover>()->SetValues(obstacle.GetTileSuperType(), displayLevel,
                                               obstacle.tileColor, view->scale.x < 0);
  piece.Show();
}

void BuildTapMark(Object& object) {
  object.Add<SortingGroup>(BoardSorting::Effects);
  object.Add<ObjectDestroyer>(kTapMarkSeconds);
  Particles::AddNova(object, 1.7f, 0.45f);
  Object& sight = object.AddChild("Sight");
  sight.Add<SpriteRenderer>(LoadSprite("board/effects/tapMark"), 0.75f * kCellUnit);
  // The last keys fall at 0.7 seconds, the same as kTapMarkSeconds, so the sight has just faded
  // out when its time is up. Change them together.
  sight.Add<Animator>()
      .Add(Clip("Aim")
               .Key("", Property::Scale, {{0, 1.7f}, {0.14f, 0.9f}, {0.24f, 1}, {0.7f, 0.7f}})
               .Key("", Property::Rotation, {{0, -60}, {0.3f, 0}}, Ease::Out)
               .Key("", Property::Alpha, {{0, 0.3f}, {0.08f, 1}, {0.5f, 1}, {0.7f, 0}}))
      .defaultState = "Aim";
}

void BuildPuff(Object& object) {
  object.Add<SortingGroup>(BoardSorting::Effects);
  object.Add<ObjectDestroyer>(kPuffSeconds);
  Particles::AddPuff(object);
}

}  // namespace qv
