/*
 * Works out the board after a bomb, on a copy, in two ways. BombAt sends its rays through
 * BombExplosion, which takes top layers and marks the ground, and ClearMarkers later removes the
 * marks. BombAtAuto hands the board to AutoBlast, which also treats an obstacle of several cells
 * as one body, using the list from FindAutoTiles. Both rely on the same tests for open and barred
 * cells, and on layer 0 of each cell being its ground.
 */
#include "model/explosion.h"

#include <algorithm>
#include <optional>
#include <ranges>

namespace qv {
namespace {

// There is nothing in the cell that the ray's colour would have to match.
bool IsOpen(const CellStack& cell, Modifiers modifiers) {
  if (cell.size() == 1)
    return cell[0] == TileCode::Floor || (modifiers.isFlyBombUsed && TileCode::NeedsFly(cell[0]));
  // Two entries mean the ground and a single layer, so a decoration with something above it is not
  // open.
  return cell.size() == 2 && modifiers.isGhostBombUsed && TileCode::IsDeco(cell[1]);
}

// The cell stops the ray whatever its colour.
bool IsBarred(const CellStack& cell, Modifiers modifiers) {
  return (!modifiers.isFlyBombUsed && TileCode::NeedsFly(cell[0])) ||
         (!modifiers.isGhostBombUsed && cell.size() > 1 && TileCode::IsDeco(cell[1]));
}

bool IsObstacle(int code) { return !TileCode::IsGround(code) && !TileCode::IsDeco(code); }

bool FliesOver(const CellStack& cell, Modifiers modifiers) {
  return modifiers.isFlyBombUsed && TileCode::NeedsFly(cell[0]);
}

// Whether a hit takes that layer. Flying over a wall takes even a decoration off it.
bool Breaks(const CellStack& cell, std::size_t layer, Modifiers modifiers) {
  // Layer 0 is the ground and is never taken, so no cell becomes empty.
  return layer > 0 && (FliesOver(cell, modifiers) || IsObstacle(cell[layer]));
}

// One scripted bomb going off.
class AutoBlast {
 public:
  AutoBlast(BoardMatrix& matrix, int bombType, Modifiers modifiers, std::vector<AutoTile>& tiles,
            bool onlyTop)
      : matrix_(matrix), bombType_(bombType), modifiers_(modifiers), onlyTop_(onlyTop) {
    // These point into the caller's list, which must not be resized during the blast. The flags
    // set on the way stay in that list, and with onlyTop a tile still marked visited is not hit
    // again.
    for (AutoTile& tile : tiles) bossTiles_.push_back(&tile);
  }

  void Explode(int x, int y, int strength) {
    for (const Direction direction : RayDirections(modifiers_)) {
      BombExplosionAuto(x + direction.dx, y + direction.dy, direction,
                        RayRange(strength, modifiers_));
      if (modifiers_.isAngleBombUsed) PutBackDiagonalHits();
    }
    if (!modifiers_.isAngleBombUsed) return;
    // With onlyTop, an obstacle met by two diagonals has had its layer taken and put back twice by
    // now. Taking it here once makes it lose one layer, not two.
    for (const AutoTile* tile : bossTiles_) {
      if (tile->tileAdded && Anchor(*tile).size() > 1) Anchor(*tile).pop_back();
    }
  }

 private:
  CellStack& Anchor(const AutoTile& tile) const { return matrix_(tile.x, tile.y); }

  AutoTile* TileAt(int x, int y) const {
    // Searched backwards, so where footprints overlap the tile later in the list wins.
    for (AutoTile* tile : bossTiles_ | std::views::reverse) {
      if (tile->Covers(x, y)) return tile;
    }
    return nullptr;
  }

  // Searches from the top down. For ground, red, blue and a red bomb it returns layer 1, but with
  // onlyTop it stops at the blue layer and returns nothing.
  std::optional<std::size_t> MatchingLayer(const CellStack& cell) const {
    for (std::size_t layer = cell.size(); layer-- > 0;) {
      if (Util::MatchesColor(cell[layer], bombType_)) return layer;
      if (onlyTop_) break;
    }
    return std::nullopt;
  }

  bool IsTileDestroyableAuto(int x, int y) const {
    if (!matrix_.Contains(x, y)) return false;
    const CellStack& cell = matrix_(x, y);
    const AutoTile* tile = TileAt(x, y);
    // A cell under a big obstacle skips this test, since it may look empty while the layers sit in
    // the anchor. Its colour is then matched against the anchor, though walls and decorations are
    // still judged by the cell itself.
    if (!tile && IsOpen(cell, modifiers_)) return true;
    return !IsBarred(cell, modifiers_) && MatchingLayer(tile ? Anchor(*tile) : cell);
  }

  // The obstacle's next layer may be of another colour, which must not stop a ray already in it.
  bool GoesOnThrough(const AutoTile& tile, int x, int y) const {
    if (!matrix_.Contains(x, y)) return false;
    if (!onlyTop_ || !tile.visited || !tile.Covers(x, y)) return IsTileDestroyableAuto(x, y);
    // The anchor holds the remaining layers and so is not open, yet a ray already inside the
    // obstacle has to be able to cross it.
    return IsOpen(matrix_(x, y), modifiers_) || (x == tile.x && y == tile.y);
  }

  void BombExplosionAuto(int x, int y, Direction direction, int range) {
    bool enters = IsTileDestroyableAuto(x, y);
    for (; enters && range > 0; --range) {
      const int nextX = x + direction.dx;
      const int nextY = y + direction.dy;
      if (AutoTile* tile = TileAt(x, y)) {
        // Asked before the hit, while the anchor still has the layer that let the ray in. On the
        // first cell of an obstacle visited is still false, so the next cell is judged by colour;
        // from the second cell on, GoesOnThrough ignores colour.
        enters = GoesOnThrough(*tile, nextX, nextY);
        HitTile(*tile);
      } else {
        HitCell(matrix_(x, y));
        enters = IsTileDestroyableAuto(nextX, nextY);
      }
      x = nextX;
      y = nextY;
    }
  }

  void HitCell(CellStack& cell) const {
    // An open cell has no matching layer and falls back to 0, which Breaks refuses, so the ray
    // passes without taking anything.
    const std::size_t layer = MatchingLayer(cell).value_or(0);
    if (Breaks(cell, layer, modifiers_)) cell.erase(cell.begin() + layer);
  }

  void HitTile(AutoTile& tile) {
    CellStack& anchor = Anchor(tile);
    const std::size_t layer = MatchingLayer(anchor).value_or(0);
    if (layer == 0 || !IsObstacle(anchor[layer]) || (onlyTop_ && tile.visited)) return;
    if (!onlyTop_) {
      // Off the list, the obstacle's cells count as ordinary ones for the rest of the blast.
      std::erase(bossTiles_, &tile);
    } else {
      tile.visited = true;
      if (modifiers_.isAngleBombUsed) {
        tile.angleVisited = true;
        // Saved before the erase below, so that PutBackDiagonalHits can restore it. With onlyTop
        // the layer taken is the top one, so pushing it back rebuilds the same stack.
        tile.topType = anchor[layer];
      }
    }
    anchor.erase(anchor.begin() + layer);
  }

  // Every diagonal must find the obstacles as they were; Explode takes one layer at the end.
  void PutBackDiagonalHits() {
    for (AutoTile* tile : bossTiles_) {
      if (!tile->angleVisited) continue;
      tile->visited = tile->angleVisited = false;
      tile->tileAdded = true;
      Anchor(*tile).push_back(tile->topType);
    }
  }

  BoardMatrix& matrix_;
  int bombType_;
  Modifiers modifiers_;
  bool onlyTop_;
  std::vector<AutoTile*> bossTiles_;
};

}  // namespace

namespace Util {

bool MatchesColor(int tileCode, int bombType) {
  if (!BombTypeCode::IsColorBomb(bombType)) return false;
  // A plain bomb takes layers without a colour, and any other colour bomb takes those whose colour
  // equals its own code. Bombs that are not colour bombs match nothing.
  return GetTileColor(tileCode) == (bombType == BombTypeCode::Plain ? TileCode::NoColor : bombType);
}

bool IsTileDestroyable(const BoardMatrix& matrix, int x, int y, int bombType, Modifiers modifiers) {
  if (!matrix.Contains(x, y)) return false;
  const CellStack& cell = matrix(x, y);
  // Only the top layer is compared, so a matching layer beneath another does not let the ray in.
  return IsOpen(cell, modifiers) ||
         (!IsBarred(cell, modifiers) && MatchesColor(cell.back(), bombType));
}

void BombExplosion(BoardMatrix& matrix, int x, int y, Direction direction, int range, int bombType,
                   Modifiers modifiers) {
  for (; range > 0 && IsTileDestroyable(matrix, x, y, bombType, modifiers); --range) {
    CellStack& cell = matrix(x, y);
    // Has to come before the mark, which overwrites the ground code that Breaks and FliesOver look
    // at.
    if (Breaks(cell, cell.size() - 1, modifiers)) cell.pop_back();
    cell[0] = FliesOver(cell, modifiers) ? TileCode::FlownOver : TileCode::Crossed;
    x += direction.dx;
    y += direction.dy;
  }
}

BoardMatrix BombAt(const BoardMatrix& inputMatrix, int x, int y, int strength, int bombType,
                   Modifiers modifiers) {
  BoardMatrix matrix = CopyBoardMatrix(inputMatrix);
  for (const Direction direction : RayDirections(modifiers)) {
    // Rays start one step away, so the bomb's own cell is left alone. From (5, 5) with strength 2
    // and the double bomb, the first ray can reach rows 4, 3 and 2.
    BombExplosion(matrix, x + direction.dx, y + direction.dy, direction,
                  RayRange(strength, modifiers), bombType, modifiers);
  }
  return matrix;
}

void ClearMarkers(BoardMatrix& matrix, const BoardMatrix& before) {
  for (int row = 0; row < matrix.rows(); ++row) {
    for (int col = 0; col < matrix.cols(); ++col) {
      int& ground = matrix(row, col)[0];
      if (ground == TileCode::Crossed) ground = TileCode::Floor;
      // The mark does not tell which ground was flown over, so it is read from the earlier board,
      // which must have the same dimensions.
      if (ground == TileCode::FlownOver) ground = before.Ground(row, col);
    }
  }
}

int CountBoardObstacles(const BoardMatrix& matrix) {
  // Counts cells, not layers: three obstacles stacked in one cell count once, and a decoration on
  // top hides what is under it.
  return static_cast<int>(
      std::ranges::count_if(matrix, [](const CellStack& cell) { return IsObstacle(cell.back()); }));
}

std::vector<AutoTile> FindAutoTiles(const BoardMatrix& matrix) {
  std::vector<AutoTile> tiles;
  for (int row = 0; row < matrix.rows(); ++row) {
    for (int col = 0; col < matrix.cols(); ++col) {
      if (matrix.Layers(row, col) == 0) continue;
      const Size size = GetObstacleSize(matrix(row, col)[1]);
      // The cell becomes the anchor, and the footprint extends to lower rows and higher columns.
      // Anchor (5, 2) with sizes 2 and 3 covers rows 4 to 5 and columns 2 to 4.
      if (size.IsMultiCell()) tiles.push_back({row, col, size.sizeX, size.sizeY});
    }
  }
  return tiles;
}

BoardMatrix BombAtAuto(const BoardMatrix& inputMatrix, int x, int y, int strength, int bombType,
                       Modifiers modifiers, std::vector<AutoTile>& autoTiles, bool onlyTop) {
  BoardMatrix matrix = CopyBoardMatrix(inputMatrix);
  AutoBlast(matrix, bombType, modifiers, autoTiles, onlyTop).Explode(x, y, strength);
  return matrix;
}

}  // namespace Util
}  // namespace qv
