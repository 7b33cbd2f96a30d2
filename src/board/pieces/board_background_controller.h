// The ground of one cell: a floor with its grid line, its hint tint and the litter at a
// decoration's foot, or the rim that a wall shows towards the floor beside it.
#pragma once

#include "engine/sprite_renderer.h"
#include "model/board_matrix.h"

namespace qv {

class BoardBackgroundController : public Component {
 public:
  static void Build(Object& object);

  BoardBackgroundController(SpriteRenderer& ground, SpriteRenderer& border,
                            SpriteRenderer& decoration)
      : tileSprite_(ground), tileBorder_(border), decorationSpriteObj_(decoration) {}

  // `spriteName` is TileCode::FloorTile, WallTile or CornerTile.
  void SetValues(int spriteName, int spriteIndex, int row, int column, const CellStack& stack,
                 int hintTileBomb);
  // A floor that shows no hint move.
  static constexpr int kNoHint = 0;

  // A floor's tint: the bomb type of the hint move that it shows, or kNoHint.
  int hintTileBomb() const { return hintTileBomb_; }
  void SetHint(int hintTileBomb);
  // The decoration objects are the children of the ground; only the first is ever drawn on, and
  // this hides the others.
  void UpdateSpriteForFiller();

 private:
  void SetFloor(int hintTileBomb);
  void SetDecoration(int decoType, int row, int column);

  SpriteRenderer& tileSprite_;
  SpriteRenderer& tileBorder_;
  SpriteRenderer& decorationSpriteObj_;
  int hintTileBomb_ = kNoHint;
};

}  // namespace qv
