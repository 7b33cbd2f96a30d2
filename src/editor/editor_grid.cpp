/*
 * Builds the editor's grid over a board and turns clicks on it into calls to the controller.
 * DrawEditorGrid makes one tile for each place, ring included, in two groups, cells and labels,
 * and returns a component that keeps the cells, the marker and the row count. A clicked cell
 * passes its stored row and column to EditorController::instance, which must exist by then.
 */
#include "editor/editor_grid.h"

#include "editor/editor_controller.h"
#include "editor/name_tables.h"
#include "editor/widgets.h"
#include "engine/sprite_renderer.h"
#include "model/const.h"
#include "views/board_sorting.h"

namespace qv {
namespace {

using LabelType = EditorTileController::LabelType;

// The grid is measured in the units of the board's drawings.
constexpr float kCell = 1 / kCellUnit;
constexpr float kCellAlpha = 0.8f;
constexpr float kLineAlpha = 0.2f;
constexpr Sorting kUnderFloor{SortingLayer::Background, 1};
// What shows where no floor lies, in each theme: the walls. They are darker than the floor in both,
// so that a new board, all wall, does not read as floor.
constexpr Tint kCellFace{ColorCode::Grey6, ColorCode::Grey7};

// Rows count down from the top while y goes up. With 10 rows, row 0 lies 10 cells up and row 9
// lies 1 cell up.
Vec2 PlaceOf(int row, int column, int rows) { return Vec2(column, rows - row) * kCell; }

}  // namespace

void EditorTileController::SetValues(int row, int column, LabelType labelType, int labelIndex) {
  row_ = row;
  column_ = column;
  // Only a cell's tile stays enabled, so that a letter or number on the ring cannot select
  // anything.
  SetEnabled(labelType == LabelType::Cell);
  if (labelType == LabelType::Cell) {
    object().name = CellName(row, column);
    ui::Picture(object(), "Face", "", {}, kCellFace).object().Stretched(4, 4).alpha = kCellAlpha;
  } else if (labelType != LabelType::Blank) {
    editor::Caption(object(), "Text",
                    labelType == LabelType::RowLetter ? Const::MATRIX_LETTERS.at(labelIndex)
                                                      : std::to_string(labelIndex + 1),
                    {}, 64);
  }
}

void EditorTileController::OnClick() { EditorController::instance->SelectCell(row_, column_); }

EditorGrid& EditorGrid::DrawEditorGrid(Object& board, int rows, int cols) {
  Object& container = board.AddChild("EditorContainer").Scaled(kCellUnit);
  Object& cells = container.AddChild("Cells");
  cells.Add<SortingGroup>(kUnderFloor);
  // It shows between the cells, as the lines of the grid.
  Object& backing = ui::Picture(cells, "Backing", "", {}, ColorCode::Text).object();
  // Spans the inner cells alone. Their columns run from 1 to cols - 2, with the middle at (cols -
  // 1) / 2, and their heights from 2 to rows - 1, with the middle at (rows + 1) / 2.
  backing.At(Vec2(cols - 1, rows + 1) * kCell / 2.0f).Sized(Vec2(cols - 2, rows - 2) * kCell);
  backing.alpha = kLineAlpha;
  Object& labels = container.AddChild("Labels");
  labels.Add<SortingGroup>(BoardSorting::Effects);

  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < cols; ++column) {
      const bool topOrBottom = row == 0 || row == rows - 1;
      const bool side = column == 0 || column == cols - 1;
      const LabelType type = topOrBottom ? (side ? LabelType::Blank : LabelType::ColumnNumber)
                                         : (side ? LabelType::RowLetter : LabelType::Cell);
      Object& tile = (type == LabelType::Cell ? cells : labels).AddChild("Label");
      tile.At(PlaceOf(row, column, rows)).Sized(kCell, kCell);
      // The ring takes one off: row 1 gets index 0, the first letter. Cells and corners ignore the
      // index.
      tile.Add<EditorTileController>().SetValues(row, column, type, (side ? row : column) - 1);
    }
  }

  // As a child of `cells`, the marker goes out of sight with them in SetCellsActive.
  Image& marker =
      ui::Picture(cells, "Marker", "board/effects/marker", {0, 0, kCell, kCell}, ColorCode::Orange);
  marker.sorting = BoardSorting::Effects;
  return container.Add<EditorGrid>(cells, marker.object().Hidden(), rows);
}

void EditorGrid::SetEditorMarker(int row, int column) {
  marker_.At(PlaceOf(row, column, rows_)).SetActive(true);
}

void EditorGrid::SetCellsActive(bool active) { cells_.SetActive(active); }

}  // namespace qv
