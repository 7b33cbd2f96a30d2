// The live board and the tiles that draw it. The tiles are made once; from then on they are only
// shown and hidden, so that what is on show is always the top of each cell's stack.
#pragma once

#include <optional>
#include <vector>

#include "engine/object.h"
#include "model/level.h"

namespace qv {

class BoardBackgroundController;
class BoxCollider;
class ObjectPooler;
class TileController;

struct Coords {
  int row = 0;
  int col = 0;

  bool operator==(const Coords&) const = default;
};

// A drawn tile and the collider that takes its taps.
struct TileComponent {
  TileController* tileController;
  BoxCollider* collider;
};

// A layer that a bomb has taken off.
struct BrokenLayer {
  Coords cell;  // a big obstacle's anchor
  int tileCode;
  int area;
  bool freedCell;
};

class TileGrid {
 public:
  TileGrid(Object& board, ObjectPooler& pool) : board_(board), pool_(pool) {}

  // A big obstacle's layers are in every cell that it covers.
  const BoardMatrix& boardMatrix() const { return boardMatrix_; }
  const std::vector<TileController*>& boardTiles() const { return boardTiles_; }
  // The same tiles in the same order, each with its collider.
  const std::vector<TileComponent>& tileComponents() const { return tileComponents_; }
  // The cells that were free when the board was drawn, and the floor tiles still free once the big
  // obstacles had spread over theirs.
  const std::vector<Coords>& freeTiles() const { return freeTiles_; }
  const std::vector<TileComponent>& tileComponentsClearCell() const {
    return tileComponentsClearCell_;
  }
  Vec2 WorldPosition(Coords cell) const { return board_.position + LocalPosition(cell); }
  // The part of the world that holds anything but bare wall; `withWalls`, all of the board.
  Rect ContentBounds(bool withWalls) const;

  void SetBoardPosition(int width, int height);
  // Marks each free floor with the first of the hints that falls on it. The rest stay in
  // hintsForTiles until the move before them there has been made.
  void DrawBoard(BoardMatrix matrix, std::vector<Hint> hintsForTiles);
  const std::vector<Hint>& hintsForTiles() const { return hintsForTiles_; }
  // Gives every tile back to the pool.
  void Clear();

  // Sets a colour bomb off, with all that there is to see of it. The bomb of a cell's hint takes
  // the hint's mark off the floor there.
  std::vector<BrokenLayer> Explode(Coords cell, int strength, int bombType, Modifiers modifiers);
  // Goes back to an earlier matrix; what returns does so in a puff, and so does a hint's mark.
  void Restore(const BoardMatrix& earlier);
  // Blows every obstacle off the screen, and leaves the matrix as it is.
  void ExplodeAll();

 private:
  // A tile, and the place in its cell's stack of the code that it stands for.
  struct Slot {
    TileController* tile;
    std::size_t index;
  };
  // The anchor first, then the parts on the other cells of a big obstacle.
  using Layer = std::vector<Slot>;

  struct TileLook {
    int code = 0;
    int spriteIndex = 0;
    int color = 0;
    int level = 0;
    int displayLevel = 0;
    int hintTileBomb = 0;
  };

  // A hint move that has been made, for its mark to return at an undo.
  struct MadeHint {
    BoardMatrix before;
    Coords cell;
    int bombType;
    std::optional<Hint> next;  // the cell's next hint, which the floor then showed
  };

  Vec2 LocalPosition(Coords cell) const;
  TileController& CreateNewTile(Coords cell, const TileLook& look);
  void DrawLayers(Coords cell);
  // Whether it drew a rim.
  bool DrawWall(Coords cell);
  void DrawFloor(Coords cell);
  void SpreadOverFootprint(Layer& layer);
  std::optional<Hint> TakeHintForTile(Coords cell);
  BoardBackgroundController* GroundAt(Coords cell) const;
  void MarkHintMade(Coords cell, int bombType, const BoardMatrix& before);
  void UnmarkHintMade(const BoardMatrix& earlier);

  CellStack& StackOf(const Slot& slot);
  bool IsInStack(const Slot& slot) { return slot.index < StackOf(slot).size(); }
  void ShowCrossedCells();
  void MatchTilesToMatrix();

  Object& board_;
  ObjectPooler& pool_;
  BoardMatrix boardMatrix_;
  std::vector<TileController*> boardTiles_;
  std::vector<TileComponent> tileComponents_;
  std::vector<Layer> layers_;
  std::vector<TileController*> floors_;
  std::vector<Coords> freeTiles_;
  std::vector<TileComponent> tileComponentsClearCell_;
  std::vector<Hint> hintsForTiles_;
  std::vector<MadeHint> madeHints_;  // the newest last
  // The cell of the last tile made, whose tiles all share one flip.
  int gCurrentRow_ = -1;
  int gCurrentColumn_ = -1;
  bool gFlip_ = false;
};

}  // namespace qv
