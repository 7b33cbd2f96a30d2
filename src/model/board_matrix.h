// The board as the rules see it: a grid of stacks of TileCodes, each the ground and then the
// obstacle layers from the bottom up. It is a value: assigning it copies every cell.
#pragma once

#include <vector>

#include "model/tile_codes.h"

namespace qv {

using CellStack = std::vector<int>;

class BoardMatrix {
 public:
  BoardMatrix() = default;
  BoardMatrix(int rows, int cols, const CellStack& fill = {TileCode::Floor})
      : rows_(rows), cols_(cols), cells_(rows * cols, fill) {}

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  bool Contains(int row, int col) const {
    return row >= 0 && row < rows_ && col >= 0 && col < cols_;
  }

  // Row 0 is the top row.
  CellStack& operator()(int row, int col) { return cells_[row * cols_ + col]; }
  const CellStack& operator()(int row, int col) const { return cells_[row * cols_ + col]; }

  int Ground(int row, int col) const { return (*this)(row, col).front(); }
  int Top(int row, int col) const { return (*this)(row, col).back(); }
  int Layers(int row, int col) const { return static_cast<int>((*this)(row, col).size()) - 1; }
  // Bare floor. It may still lie under the footprint of a big obstacle anchored elsewhere.
  bool IsFree(int row, int col) const {
    return Layers(row, col) == 0 && Ground(row, col) == TileCode::Floor;
  }

  // Every stack, row by row.
  auto begin() { return cells_.begin(); }
  auto end() { return cells_.end(); }
  auto begin() const { return cells_.begin(); }
  auto end() const { return cells_.end(); }

  bool operator==(const BoardMatrix&) const = default;

 private:
  int rows_ = 0;
  int cols_ = 0;
  std::vector<CellStack> cells_;
};

namespace Util {

// A board of its own: changing it leaves the source as it was. The rules and the board change
// such a copy of a level's board, never the board that the level cache shares.
inline BoardMatrix CopyBoardMatrix(const BoardMatrix& sourceMatrix) { return sourceMatrix; }

}  // namespace Util
}  // namespace qv
