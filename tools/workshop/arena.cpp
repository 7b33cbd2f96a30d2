/*
 * Packs a live board into flat arrays and works out which stacks a bomb takes a layer from. Pack
 * lays the ground and the layers first and the big obstacles after, since PlaceBig looks for its
 * cells among the floor already set. From then on `home` leads from any covered cell to the
 * anchor's stack, which is how FindHits and Explode treat a big obstacle as one.
 */
#include "workshop/arena.h"

#include <stdexcept>

namespace qv::workshop {

Color ColorOfBomb(int bombType) {
  const auto found = std::ranges::find(kBombTypes, bombType);
  return found == kBombTypes.end() ? kBare : static_cast<Color>(found - kBombTypes.begin());
}

// Call it once per cell, in ascending order: `floor` is appended to without a check, and the
// annealer's binary search rests on that order.
void Arena::SetTerrain(int cell, Terrain kind) {
  terrain[cell] = kind;
  home[cell] = static_cast<std::uint8_t>(cell);
  if (kind == Terrain::Floor) floor.push_back(cell);
}

bool Arena::PlaceBig(int anchor, int kind) {
  const Util::Size size = Util::GetObstacleSize(kind);
  const AutoTile footprint{RowOf(anchor), ColOf(anchor), size.sizeX, size.sizeY};
  std::vector<int> covered;
  for (const int cell : floor) {
    if (!bigKind[cell] && footprint.Covers(RowOf(cell), ColOf(cell))) covered.push_back(cell);
  }
  // Wall, deco and cells already covered are missing from the count. Testing it before any write
  // is what leaves the arena unchanged on failure.
  if (std::ssize(covered) != size.sizeX * size.sizeY) return false;
  for (const int cell : covered) {
    home[cell] = static_cast<std::uint8_t>(anchor);
    bigKind[cell] = static_cast<std::int16_t>(kind);
  }
  anchors.push_back(anchor);
  return true;
}

Hits FindHits(const Arena& arena, const Stacks& stacks, const Throw& shot) {
  Hits hits;
  WalkRays(arena, shot, [&](const Reach& reach) {
    const Color top = stacks[reach.home].Top();
    if (top == shot.color) hits.Add(reach.home);
    // A ray goes on through bare cells and stacks of its own colour, and ends at any other. A red
    // ray over bare, red, green, red hits only the first red.
    return top == shot.color || top == kBare;
  });
  return hits;
}

void Explode(const Arena& arena, Stacks& stacks, const Throw& shot) {
  // All hits are found before the first pop, so a stack met by two rays loses one layer, and no
  // ray profits from what another has opened.
  for (const int home : FindHits(arena, stacks, shot)) stacks[home].Pop();
}

Position Pack(const BoardMatrix& board) {
  if (board.rows() > kMaxRows || board.cols() > kMaxCols) {
    throw std::length_error("the board is too large for the workshop");
  }
  Position position{.arena{.rows = board.rows(), .cols = board.cols()}};
  // The outer ring is skipped and keeps the zero value of Terrain, which is Edge.
  for (int row = 1; row < board.rows() - 1; ++row) {
    for (int col = 1; col < board.cols() - 1; ++col) {
      const Terrain terrain = board.Ground(row, col) == TileCode::Wall ? Terrain::Wall
                              : TileCode::IsDeco(board.Top(row, col))  ? Terrain::Deco
                                                                       : Terrain::Floor;
      position.arena.SetTerrain(CellAt(row, col), terrain);
      if (terrain != Terrain::Floor) continue;
      // Starts above layer 0, the floor, and goes upwards so that the last push is the top.
      for (int layer = 1; layer <= board.Layers(row, col); ++layer) {
        const int color = Util::GetTileColor(board(row, col)[layer]);
        position.stacks[CellAt(row, col)].Push(color == TileCode::NoColor ? kPlain
                                                                          : ColorOfBomb(color));
      }
    }
  }
  for (const AutoTile& big : Util::FindAutoTiles(board)) {
    position.arena.PlaceBig(CellAt(big.x, big.y), Util::GetTileSuperType(board.Top(big.x, big.y)));
  }
  return position;
}

}  // namespace qv::workshop
