// What the editor lays over the board: a cell to click for each place inside the ring of walls, the
// rows' letters and the columns' numbers on that ring, and the marker of the selected cell.
#pragma once

#include "engine/ui/hit_area.h"

namespace qv {

// One cell of the grid.
class EditorTileController : public HitArea {
 public:
  enum class LabelType { Cell, RowLetter, ColumnNumber, Blank };

  void SetValues(int row, int column, LabelType labelType, int labelIndex);

 private:
  void OnClick() override;

  int row_ = 0;
  int column_ = 0;
};

class EditorGrid : public Component {
 public:
  // `board` is the board's frame. The counts include the ring.
  static EditorGrid& DrawEditorGrid(Object& board, int rows, int cols);
  EditorGrid(Object& cells, Object& marker, int rows)
      : cells_(cells), marker_(marker), rows_(rows) {}

  void SetEditorMarker(int row, int column);
  // Hides the marker too. The letters and numbers stay, to follow the solution by.
  void SetCellsActive(bool active);

 private:
  Object& cells_;
  Object& marker_;
  int rows_;
};

}  // namespace qv
