// Sheets of all 33 views, a row to a kind, at display levels 1 to 5.
#include "board/pieces/object_pooler.h"
#include "board/pieces/tile_controller.h"
#include "engine/camera.h"
#include "engine/stage.h"
#include "model/colors_controller.h"
#include "tour/tour.h"

namespace qv {
namespace {

constexpr char kSheetScene[] = "ViewSheet";

// Fills pages from the top, in as many columns of rows as fit.
struct Page {
  const char* name;
  int width;  // in cells
  bool (*takes)(int kind, Util::Size size);
};

// The tests split the kinds by cells covered, with no overlap: 2x2 goes to the middling page, 2x3
// to the large one. A single-cell kind takes a column per level, so two of them fit in 11 columns.
constexpr Page kPages[] = {
    {"views-small", 11, [](int, Util::Size size) { return !size.IsMultiCell(); }},
    {"views-middling", 16,
     [](int, Util::Size size) { return size.IsMultiCell() && size.sizeX * size.sizeY < 6; }},
    {"views-large", 26, [](int, Util::Size size) { return size.sizeX * size.sizeY >= 6; }},
};

void AddTile(ObjectPooler& pool, int row, int column, int code, const CellStack& stack) {
  // The stack has the floor at its bottom, so its size less one is the number of layers above it.
  const int level = code == TileCode::FloorTile ? 0 : static_cast<int>(stack.size()) - 1;
  auto& tile = pool.Take<TileController>(PoolCode::Tile);
  tile.SetBoardCoords(row, column, level, level);
  tile.SetSprite(code, Util::GetTileColor(code), 0, false, stack, 0);
  // Rows grow downwards and y upwards, hence the minus.
  tile.object().At(Vec2(column, -row)).SetActive(true);
}

// `row` is the lowest that the kind covers.
void AddKind(ObjectPooler& pool, int kind, int row, int column) {
  const auto [rows, columns] = Util::GetObstacleSize(kind);
  // Kept across the levels and grown by one layer each time, so the view at level 3 stands on
  // three layers.
  CellStack stack{TileCode::Floor};
  for (int level = 1; level <= kTopDisplayLevel; ++level) {
    const int color = TileCode::Colors[(kind + level) % TileCode::Colors.size()];
    // A deco does not pile up: the stack is cut back to the floor, and each level shows the next
    // deco code instead.
    if (kind == TileCode::Deco) stack.resize(1);
    stack.push_back(kind == TileCode::Deco ? TileCode::DecoCove + level - 1
                                           : TileCode::Colored(kind, color));
    AddTile(pool, row, column, stack.back(), stack);
    for (int cell = 0; cell < rows * columns; ++cell) {
      // Lays floor under the whole footprint, going up and to the right from `row`. For a kind 2
      // rows by 3 columns, cell 4 is one row up and one column right.
      AddTile(pool, row - cell / columns, column + cell % columns, TileCode::FloorTile, stack);
    }
    column += columns;
  }
}

void BuildSheet(Object& root, const Page& page) {
  auto& pool = root.AddChild("Board").Add<ObjectPooler>();
  pool.initializePool();
  int top = 0, bottom = 0, column = 0;
  for (const ViewKind& kind : AllViewKinds()) {
    const Util::Size size = Util::GetObstacleSize(kind.code);
    if (!page.takes(kind.code, size)) continue;
    const int width = kTopDisplayLevel * size.sizeY;
    if (column + width > page.width) {
      // `bottom` is the first row below the tallest kind so far, so a new row of kinds never
      // overlaps the last.
      top = bottom;
      column = 0;
    }
    AddKind(pool, kind.code, top + size.sizeX - 1, column);
    bottom = std::max(bottom, top + size.sizeX);
    column += width;
  }
  const Vec2 extent(page.width, bottom);
  // Centres on the tiles, which sit on whole coordinates and leave the last column spare: a width
  // of 11 gives x = 4.5, the middle of columns 0 to 9, and 4 rows give y = -1.5.
  root.AddChild("Camera")
      .At((extent.x - 2) / 2, (1 - extent.y) / 2)
      .Add<Camera>(std::max(extent.x * 0.89f, extent.y * 0.62f),
                   ColorsController::GetColor(ColorCode::Theme));
}

const TourStop kViews("views", [](Tour& tour) {
  tour.StartAs(Profiles::Veteran);
  for (const Page& page : kPages) {
    // One scene name is defined again for each page. The builder may hold `page` by reference
    // because kPages is static.
    Stage::instance->Define(kSheetScene, [&page](Object& root) { BuildSheet(root, page); });
    Stage::instance->Load(kSheetScene);
    tour.Frames(2);
    tour.Shot(page.name);
  }
});

}  // namespace
}  // namespace qv
