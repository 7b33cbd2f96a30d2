/*
 * Collects the sprites of an obstacle's drawing that belong to one display level, along with their
 * joint bounds.
 */
#include "views/lost_piece.h"

#include "engine/math.h"
#include "model/tile_codes.h"
#include "views/view_table.h"

namespace qv {

LostPiece FindLostPiece(int kind, int displayLevel) {
  LostPiece piece;
  const ViewKind* view = FindViewKind(kind);
  if (!view || kind == TileCode::Deco) return piece;

  const int level = std::clamp(displayLevel, 1, kTopDisplayLevel);
  for (const Sprite* sprite : Assets::instance->Parts(view->drawing())) {
    const std::string_view part = sprite->id();
    // A part of level 0 counts as level 1, so it breaks off with the last layer; the shadow never
    // does.
    if (part == "shadow" || std::max(view->LevelOf(part), 1) != level) continue;
    // The first part sets the bounds, since a union with the empty Rect could stretch them.
    piece.bounds = piece.parts.empty() ? sprite->ink : Union(piece.bounds, sprite->ink);
    piece.parts.push_back({sprite, view->IsColored(part)});
  }
  piece.offset = {piece.bounds.center().x, piece.bounds.center().y};
  return piece;
}

}  // namespace qv
