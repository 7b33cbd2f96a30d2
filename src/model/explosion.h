// What a bomb does to the board. Four rays leave it, and each takes one layer from every cell it
// may enter until it meets one it may not. Here x is the row and y the column.
#pragma once

#include <array>
#include <vector>

#include "model/board_matrix.h"
#include "model/bomb_codes.h"

namespace qv {

struct Direction {
  int dx, dy;
};

// In the order in which the rays run.
constexpr std::array<Direction, 4> RayDirections(Modifiers modifiers) {
  if (modifiers.isAngleBombUsed) return {{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
  return {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
}

// How many cells long a ray can be.
constexpr int RayRange(int strength, Modifiers modifiers) {
  return strength + (modifiers.isDoubleBombUsed ? 1 : 0);
}

// An obstacle that covers several cells, while an automatic bomb goes off. Its layers are all in
// the anchor (x, y), the bottom left cell of its footprint.
struct AutoTile {
  int x = 0, y = 0;
  int sizeX = 1, sizeY = 1;
  bool visited = false;
  int topType = 0;  // the layer that a diagonal ray took
  bool angleVisited = false;
  bool tileAdded = false;

  bool Covers(int row, int col) const {
    return row > x - sizeX && row <= x && col >= y && col < y + sizeY;
  }
};

namespace Util {

// Whether a bomb of that type removes a layer of that code.
bool MatchesColor(int tileCode, int bombType);

bool IsTileDestroyable(const BoardMatrix& matrix, int x, int y, int bombType,
                       Modifiers modifiers = {});
// One ray of at most `range` cells, starting at (x, y) if that cell lets it in.
void BombExplosion(BoardMatrix& matrix, int x, int y, Direction direction, int range, int bombType,
                   Modifiers modifiers = {});
// The board after a bomb, with TileCode::Crossed or FlownOver for the ground of every cell hit.
BoardMatrix BombAt(const BoardMatrix& inputMatrix, int x, int y, int strength, int bombType,
                   Modifiers modifiers = {});
// Turns those marks back into ground; `before` is the board that the bomb was thrown on.
void ClearMarkers(BoardMatrix& matrix, const BoardMatrix& before);

// The cells with something removable on top. None means the level is won.
int CountBoardObstacles(const BoardMatrix& matrix);

std::vector<AutoTile> FindAutoTiles(const BoardMatrix& matrix);
// The board after a scripted move. It leaves no marks and hits a big obstacle anywhere on its
// footprint. Unless `onlyTop`, it takes the topmost layer of its colour however deep that lies.
BoardMatrix BombAtAuto(const BoardMatrix& inputMatrix, int x, int y, int strength, int bombType,
                       Modifiers modifiers, std::vector<AutoTile>& autoTiles, bool onlyTop);

}  // namespace Util
}  // namespace qv
