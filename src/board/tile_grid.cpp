/*
 * Draws a board from a matrix of code stacks and keeps the tiles matched to it. The matrix holds
 * the truth: element 0 of a stack is the ground and the higher ones are obstacle layers, tied to
 * their tiles by slots of tile and stack index. Explode and Restore change the matrix, and
 * MatchTilesToMatrix then decides which layers show and which floors have colliders. DrawBoard
 * appends to lists that Clear empties, so Clear has to come between two boards.
 */
#include "board/tile_grid.h"

#include "board/pieces/board_background_controller.h"
#include "board/pieces/effects.h"
#include "board/pieces/object_pooler.h"
#include "board/pieces/tile_controller.h"
#include "model/explosion.h"
#include "platform/random.h"

namespace qv {
namespace {

// In the order of their bits in a wall's masks. Corner N lies between sides N and N + 1.
constexpr Direction kSides[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};

// A cell, and the rim and the horns that stick out of it.
constexpr Vec2 kDrawnCell{1.3f, 1.6f};

constexpr int kNoHint = BoardBackgroundController::kNoHint;

struct WallMasks {
  int edges = 0;
  int corners = 0;
};

// A side's bit is set where the neighbour is open, a corner's where both sides next to it are
// closed but the diagonal is open. With the cells to the left and above open, edges is 1 + 2 = 3.
// Cells outside the matrix count as closed.
WallMasks MasksOf(const BoardMatrix& matrix, Coords cell) {
  const auto isOpen = [&](int down, int right) {
    const int row = cell.row + down;
    const int col = cell.col + right;
    return matrix.Contains(row, col) && matrix.Ground(row, col) != TileCode::Wall;
  };
  WallMasks masks;
  for (int side = 0; side < 4; ++side) {
    // Here dx counts rows down and dy columns to the right, so side 0 is left, 1 up, 2 right and 3
    // down.
    const Direction a = kSides[side];
    const Direction b = kSides[(side + 1) % 4];
    if (isOpen(a.dx, a.dy)) {
      masks.edges |= 1 << side;
    } else if (!isOpen(b.dx, b.dy) && isOpen(a.dx + b.dx, a.dy + b.dy)) {
      masks.corners |= 1 << side;
    }
  }
  return masks;
}

template <class Visit>
void ForEachCell(const BoardMatrix& matrix, Visit visit) {
  for (int row = 0; row < matrix.rows(); ++row) {
    for (int col = 0; col < matrix.cols(); ++col) visit(Coords{row, col});
  }
}

Coords CellOf(const TileController& tile) { return {tile.row, tile.column}; }

}  // namespace

Vec2 TileGrid::LocalPosition(Coords cell) const {
  // Rows are counted from the top while y grows upwards: of 5 rows, row 0 lies at y 5 and row 4 at
  // y 1.
  return {cell.col, boardMatrix_.rows() - cell.row};
}

void TileGrid::SetBoardPosition(int width, int height) {
  // Centres the columns on x 0: 7 of them, at 0 to 6, come to lie at -3 to 3.
  board_.position = Vec2(1 - width, -height) / 2.0f;
}

Rect TileGrid::ContentBounds(bool withWalls) const {
  std::optional<Rect> bounds;
  ForEachCell(boardMatrix_, [&](Coords cell) {
    const CellStack& stack = boardMatrix_(cell.row, cell.col);
    if (!withWalls && stack.size() == 1 && stack[0] == TileCode::Wall) return;
    const Rect drawn = Rect::Around(WorldPosition(cell), kDrawnCell);
    bounds = Union(bounds.value_or(drawn), drawn);
  });
  return bounds.value_or(Rect{});
}

void TileGrid::DrawBoard(BoardMatrix matrix, std::vector<Hint> hintsForTiles) {
  boardMatrix_ = std::move(matrix);
  hintsForTiles_ = std::move(hintsForTiles);
  const auto isWall = [this](Coords cell) {
    return boardMatrix_.Ground(cell.row, cell.col) == TileCode::Wall;
  };
  ForEachCell(boardMatrix_, [&](Coords cell) {
    DrawLayers(cell);
    // A wall with no open side gets a dummy tile like the open cells, even when DrawWall has given
    // it corners.
    const bool rim = isWall(cell) && DrawWall(cell);
    if (!rim) CreateNewTile(cell, {.code = TileController::kDummyCode});
  });
  ForEachCell(boardMatrix_, [&](Coords cell) {
    if (!isWall(cell)) DrawFloor(cell);
  });
  // Waits for the first pass, because it pushes codes onto neighbouring stacks, which DrawLayers
  // would draw as obstacles of their own.
  for (Layer& layer : layers_) SpreadOverFootprint(layer);
  // Not before now, since the pool would hand a hidden tile out again.
  MatchTilesToMatrix();
  for (TileController* floor : floors_) {
    if (boardMatrix_.Layers(floor->row, floor->column) == 0)
      tileComponentsClearCell_.push_back({floor, &floor->collider()});
  }
}

TileController& TileGrid::CreateNewTile(Coords cell, const TileLook& look) {
  // Tiles made one after another for the same cell share one coin toss, so its layers are mirrored
  // alike.
  if (cell != Coords{gCurrentRow_, gCurrentColumn_}) {
    gFlip_ = Random::Coin();
    gCurrentRow_ = cell.row;
    gCurrentColumn_ = cell.col;
  }
  auto& tile = pool_.Take<TileController>(PoolCode::Tile);
  tile.object().At(LocalPosition(cell));
  tile.SetBoardCoords(cell.row, cell.col, look.level, look.displayLevel);
  tile.SetSprite(look.code, look.color, look.spriteIndex, gFlip_, boardMatrix_(cell.row, cell.col),
                 look.hintTileBomb);
  tile.SetCollider(false);
  tile.object().SetActive(true);
  boardTiles_.push_back(&tile);
  tileComponents_.push_back({&tile, &tile.collider()});
  return tile;
}

void TileGrid::DrawLayers(Coords cell) {
  const CellStack& stack = boardMatrix_(cell.row, cell.col);
  int displayLevel = 0;
  for (std::size_t index = 1; index < stack.size(); ++index) {
    const int code = stack[index];
    const bool sameKind = Util::GetTileSuperType(code) == Util::GetTileSuperType(stack[index - 1]);
    // Counts within a run of one kind: above the ground, two layers of one kind and then one of
    // another get 1, 2 and 1.
    displayLevel = sameKind ? displayLevel + 1 : 1;
    TileController& tile = CreateNewTile(cell, {.code = code,
                                                .color = Util::GetTileColor(code),
                                                .level = static_cast<int>(index),
                                                .displayLevel = displayLevel});
    layers_.push_back({{&tile, index}});
  }
}

bool TileGrid::DrawWall(Coords cell) {
  const auto [edges, corners] = MasksOf(boardMatrix_, cell);
  if (edges != 0) CreateNewTile(cell, {TileCode::WallTile, edges - 1});
  if (corners != 0) CreateNewTile(cell, {TileCode::CornerTile, corners - 1});
  return edges != 0;
}

std::optional<Hint> TileGrid::TakeHintForTile(Coords cell) {
  const auto hint = std::ranges::find(hintsForTiles_, cell, [](const Hint& move) {
    return Coords{move.row, move.col};
  });
  if (hint == hintsForTiles_.end()) return std::nullopt;
  const Hint taken = *hint;
  hintsForTiles_.erase(hint);
  return taken;
}

void TileGrid::DrawFloor(Coords cell) {
  const std::optional<Hint> hint = TakeHintForTile(cell);
  if (boardMatrix_.Layers(cell.row, cell.col) == 0) freeTiles_.push_back(cell);
  floors_.push_back(&CreateNewTile(
      cell, {.code = TileCode::FloorTile, .hintTileBomb = hint ? hint->bombType : kNoHint}));
}

BoardBackgroundController* TileGrid::GroundAt(Coords cell) const {
  const auto floor = std::ranges::find_if(
      floors_, [cell](const TileController* tile) { return CellOf(*tile) == cell; });
  if (floor == floors_.end() || !(*floor)->tileSprite()) return nullptr;
  return (*floor)->tileSprite()->Get<BoardBackgroundController>();
}

void TileGrid::MarkHintMade(Coords cell, int bombType, const BoardMatrix& before) {
  BoardBackgroundController* ground = GroundAt(cell);
  // With hints for bombs 3 and then 5 on a cell, a throw of 3 brings up the 5, while a throw of 5
  // first changes nothing.
  if (!ground || ground->hintTileBomb() == kNoHint || ground->hintTileBomb() != bombType) return;
  // A second hint on the cell is its next move.
  std::optional<Hint> next = TakeHintForTile(cell);
  ground->SetHint(next ? next->bombType : kNoHint);
  madeHints_.push_back({before, cell, bombType, std::move(next)});
}

void TileGrid::UnmarkHintMade(const BoardMatrix& earlier) {
  // Takes back just the latest made hint, and only if the board returns to exactly what it was
  // before that throw.
  if (madeHints_.empty() || madeHints_.back().before != earlier) return;
  MadeHint made = std::move(madeHints_.back());
  madeHints_.pop_back();
  // Goes to the front so that it is found before any later hint for the same cell.
  if (made.next) hintsForTiles_.insert(hintsForTiles_.begin(), *made.next);
  if (BoardBackgroundController* ground = GroundAt(made.cell)) ground->SetHint(made.bombType);
}

void TileGrid::SpreadOverFootprint(Layer& layer) {
  TileController& anchor = *layer.front().tile;
  const Util::Size size = Util::GetObstacleSize(anchor.tileConstType);
  for (int up = 0; up < size.sizeX; ++up) {
    for (int right = 0; right < size.sizeY; ++right) {
      // The anchor is the lower left cell: from row 4, column 2, a size of 2 by 2 reaches up to
      // row 3 and right to column 3. Cells beyond the matrix are left out.
      const Coords cell{anchor.row - up, anchor.column + right};
      if (cell == CellOf(anchor) || !boardMatrix_.Contains(cell.row, cell.col)) continue;
      CellStack& stack = boardMatrix_(cell.row, cell.col);
      // The covered cell carries the code on its own stack, so a hit there is noticed as well as
      // one on the anchor.
      stack.push_back(anchor.tileConstType);
      TileController& part = CreateNewTile(cell, {.code = TileController::kDummyCode,
                                                  .color = anchor.tileColor,
                                                  .level = anchor.tileLevel,
                                                  .displayLevel = anchor.tileLevel});
      anchor.addChild(part);
      layer.push_back({&part, stack.size() - 1});
    }
  }
}

void TileGrid::Clear() {
  for (TileController* tile : std::exchange(boardTiles_, {})) tile->Release();
  tileComponents_.clear();
  layers_.clear();
  floors_.clear();
  freeTiles_.clear();
  tileComponentsClearCell_.clear();
  hintsForTiles_.clear();
  madeHints_.clear();
}

CellStack& TileGrid::StackOf(const Slot& slot) {
  return boardMatrix_(slot.tile->row, slot.tile->column);
}

void TileGrid::MatchTilesToMatrix() {
  for (const Layer& layer : layers_) {
    // Judged at the anchor alone, and the whole footprint follows. In a stack of 3, index 2 is on
    // top; once the stack is cut to 2, index 1 is.
    const bool onTop = layer.front().index + 1 == StackOf(layer.front()).size();
    for (const Slot& slot : layer) {
      slot.tile->isActive = onTop;
      slot.tile->object().SetActive(onTop);
    }
  }
  for (TileController* floor : floors_) {
    floor->SetCollider(boardMatrix_.Layers(floor->row, floor->column) == 0);
  }
}

std::vector<BrokenLayer> TileGrid::Explode(Coords cell, int strength, int bombType,
                                           Modifiers modifiers) {
  const BoardMatrix before = boardMatrix_;
  boardMatrix_ = Util::BombAt(before, cell.row, cell.col, strength, bombType, modifiers);

  std::vector<BrokenLayer> broken;
  for (const Layer& layer : layers_) {
    const TileController& anchor = *layer.front().tile;
    const auto isWhole = [this](const Slot& slot) { return IsInStack(slot); };
    // isActive still describes the board before the blast, so a layer that was covered until now
    // is not reported as broken.
    if (!anchor.isActive || std::ranges::all_of(layer, isWhole)) continue;
    // However many of its cells were hit, a big obstacle loses the one layer in all of them.
    for (const Slot& slot : layer) {
      // The check keeps resize from lengthening a stack already cut below this slot.
      if (IsInStack(slot)) StackOf(slot).resize(slot.index);
    }
    ShowHpLoss(pool_, anchor, anchor.tileDisplayLevel);
    broken.push_back({CellOf(anchor), anchor.tileConstType, static_cast<int>(layer.size()),
                      anchor.tileLevel == 1});
  }
  // Looks for the crossing marks, so it comes before ClearMarkers.
  ShowCrossedCells();
  Util::ClearMarkers(boardMatrix_, before);
  MatchTilesToMatrix();
  MarkHintMade(cell, bombType, before);
  return broken;
}

void TileGrid::ShowCrossedCells() {
  ForEachCell(boardMatrix_, [this](Coords cell) {
    const int ground = boardMatrix_.Ground(cell.row, cell.col);
    if (ground == TileCode::Crossed || ground == TileCode::FlownOver) {
      ShowPuff(pool_, WorldPosition(cell));
    }
  });
}

void TileGrid::Restore(const BoardMatrix& earlier) {
  for (const Layer& layer : layers_) {
    for (const Slot& slot : layer) {
      const Coords cell = CellOf(*slot.tile);
      // Finds the layers that are coming back: gone from the present stack but there in the
      // earlier one. This has to run before the matrix is replaced.
      if (!IsInStack(slot) && slot.index < earlier(cell.row, cell.col).size()) {
        ShowPuff(pool_, WorldPosition(cell));
      }
    }
  }
  UnmarkHintMade(earlier);
  boardMatrix_ = Util::CopyBoardMatrix(earlier);
  MatchTilesToMatrix();
}

void TileGrid::ExplodeAll() {
  for (const Layer& layer : layers_) {
    TileController& anchor = *layer.front().tile;
    if (!anchor.isActive || TileCode::IsDeco(anchor.tileConstType)) continue;
    for (const Slot& slot : layer) ShowPuff(pool_, WorldPosition(CellOf(*slot.tile)));
    ShowHpLoss(pool_, anchor, 1);
    // Hides the tile without touching the matrix or isActive, so a later MatchTilesToMatrix would
    // show it again.
    anchor.object().SetActive(false);
  }
}

}  // namespace qv
