// How a board is drawn once, at its start: the rims and corners of its walls, the layers of each
// cell, and the scenery behind it.
#include <set>

#include "board/board_test.h"
#include "engine/sprite_renderer.h"
#include "shell/game_controller.h"

namespace qv {
namespace {

using DrawingTest = BoardTest;

// The pictures of the walls drawn on a cell.
std::set<std::string> WallPicturesAt(int row, int col) {
  std::set<std::string> pictures;
  for (const TileController* tile : BoardPlay::Current().tiles.boardTiles()) {
    const bool isWall =
        tile->tileConstType == TileCode::WallTile || tile->tileConstType == TileCode::CornerTile;
    if (!isWall || tile->row != row || tile->column != col) continue;
    EXPECT_TRUE(tile->object().activeSelf());
    pictures.emplace(tile->tileSprite()->Get<SpriteRenderer>()->sprite->id());
  }
  return pictures;
}

TEST_F(DrawingTest, AWallShowsARimTowardsEachOpenSideAndACornerTowardsEachOpenDiagonal) {
  Open(Drawn("# # # # # / # # # # # / # # . # # / . # # # # / # . # # #", {Plain(1)}));
  struct Case {
    int row, col;
    std::set<std::string> pictures;
  };
  const Case cases[] = {
      {0, 4, {}},                    // walls all round, and the board's edge
      {3, 1, {"wall8", "corner1"}},  // floor on the left and below, and up to the right
      {3, 3, {"corner0"}},           // walls left and above, floor between them
      {1, 2, {"wall7"}},             // floor below
      {2, 3, {"wall0"}},             // floor on the left
  };
  for (const Case& cell : cases) {
    EXPECT_EQ(WallPicturesAt(cell.row, cell.col), cell.pictures) << cell.row << "," << cell.col;
  }
}

TEST_F(DrawingTest, LayersOfOneKindCountUpAndOnlyTheTopOneShows) {
  Open(Drawn(". oor", {Plain(1)}));
  std::vector<std::tuple<int, int, bool>> layers;  // display level, level, shown
  for (const TileController* tile : play().tiles.boardTiles()) {
    if (tile->column == 1 && tile->tileLevel > 0) {
      layers.emplace_back(tile->tileDisplayLevel, tile->tileLevel, tile->object().activeSelf());
    }
  }
  EXPECT_THAT(layers, testing::ElementsAre(std::tuple(1, 1, false), std::tuple(2, 2, false),
                                           std::tuple(1, 3, true)));
}

TEST_F(DrawingTest, TheSceneryFollowsTheLevelsPlaceOnTheMapAndTheTheme) {
  struct Case {
    Vec2 button;
    bool dark;
    Vec2 place;
  };
  const Case cases[] = {{{72.5f, 0}, false, {-2.8f, 0}}, {{-1000, 1000}, true, {18, -18}}};
  for (const Case& shown : cases) {
    StartVeteran([&](Profile& veteran) {
      veteran.levelButtonCoords[kPlainLevel] = shown.button;
      veteran.isDarkMode = shown.dark;
    });
    Open(Drawn(". g", {Plain(1)}));
    ASSERT_NE(GameController::levelBackgrounds(0), GameController::levelBackgroundsDark(0));
    const Object& scenery = Get("Scenery/Background");
    EXPECT_NEAR(scenery.position.x, shown.place.x, 1e-4f);
    EXPECT_NEAR(scenery.position.y, shown.place.y, 1e-4f);
    EXPECT_EQ(scenery.Get<SpriteRenderer>()->sprite, shown.dark
                                                         ? GameController::levelBackgroundsDark(0)
                                                         : GameController::levelBackgrounds(0));
  }
}

}  // namespace
}  // namespace qv
