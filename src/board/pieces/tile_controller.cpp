/*
 * Turns a pooled tile into whatever a cell needs, by borrowing a second pooled object as its view.
 * SetBoardCoords comes first, then SetSprite, which drops the old view, takes one that suits the
 * code and attaches it. Release hands both back. Tile and view are pooled separately, so each has
 * to be hidden in its own right.
 */
#include "board/pieces/tile_controller.h"

#include "board/pieces/board_background_controller.h"
#include "board/pieces/hp_counter_controller.h"
#include "board/pieces/object_pooler.h"
#include "engine/raycast.h"

namespace qv {

void TileController::Build(Object& object, ObjectPooler& pool) {
  auto& collider = object.Tagged(kTag).Add<BoxCollider>();
  auto& counter = object.AddChild("HpInfo").Hidden().Add<HpCounterController>();
  object.Add<TileController>(pool, collider, counter);
}

void TileController::SetBoardCoords(int newRow, int newColumn, int level, int displayLevel) {
  row = newRow;
  column = newColumn;
  tileLevel = level;
  tileDisplayLevel = displayLevel;
}

void TileController::SetSprite(int tileCode, int spriteColor, int spriteIndex, bool flip,
                               const CellStack& stack, int hintTileBomb) {
  Clear();
  tileConstType = tileCode;
  tileColor = spriteColor;
  isDummy = tileCode == kDummyCode;

  const int superType = GetTileSuperType();
  // A code that is neither a ground nor a kind gets no view, and its counter stays hidden.
  if (TileCode::IsGround(superType)) {
    auto& ground = pool_.Take<BoardBackgroundController>(PoolCode::Ground);
    ground.SetValues(tileCode, spriteIndex, row, column, stack, hintTileBomb);
    Attach(ground.object(), false);
  } else if (TileCode::IsKind(superType)) {
    auto& view = pool_.Take<ObstacleView>(superType);
    view.SetValues({row, column, tileCode, tileColor, tileLevel, tileDisplayLevel});
    // Read before Attach, which centres the view by it.
    oc_ = view.footprint();
    Attach(view.object(), flip);
    tileHpInfo_.SetValues(tileCode, row, column, tileLevel, stack);
    tileHpInfo_.object().position.x = static_cast<float>(oc_.sizeX - 1);
  }
}

void TileController::Release() {
  object().SetActive(false);
  // Hiding the tile alone would leave the view's own flag set, and the pool would go on counting
  // it as in use.
  Clear();
}

void TileController::SetCollider(bool enabled) { collider_.SetEnabled(enabled); }

bool TileController::IsColliderEnabled() const { return collider_.enabled(); }

// Link tiles after their SetSprite calls, since Clear drops these links.
void TileController::addChild(TileController& child) {
  children.push_back(&child);
  child.parent = this;
}

void TileController::Attach(Object& view, bool flip) {
  tileSprite_ = &view;
  // A footprint of 2 by 2 puts the centre at (0.5, 0.5), and one of 1 by 1 at the tile's own
  // origin.
  view.position = Vec2(oc_.sizeX - 1, oc_.sizeY - 1) / 2.0f;
  // Set both ways, as a reused view may still be flipped.
  view.scale.x = flip ? -1 : 1;
  view.SetParent(object());
  view.SetActive(true);
}

void TileController::Clear() {
  // The pointer is emptied at once, so a second Clear cannot shelve a view that another tile has
  // since taken.
  if (tileSprite_) pool_.Shelve(*std::exchange(tileSprite_, nullptr));
  tileHpInfo_.object().SetActive(false);
  oc_ = {};
  children.clear();
  parent = nullptr;
}

}  // namespace qv
