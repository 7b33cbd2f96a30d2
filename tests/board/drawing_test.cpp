// How a board is drawn once, at its start: the rims and corners of its walls, the layers of each
// cell, and the scenery behind it.
#include <map>
#include <set>

#include "board/board_test.h"
#include "board/pieces/board_background_controller.h"
#include "engine/sprite_renderer.h"
#include "model/colors_controller.h"
#include "shell/game_controller.h"

namespace qv {
namespace {

using ColorsController::GetColor;
using testing::ElementsAre;
using testing::IsEmpty;
using DrawingTest = BoardTest;

// The pictures of the walls drawn on a cell.
std::set<std::string> WallPicturesAt(int row, int col) {
  // One cell can carry several wall tiles, a rim and a corner each having its own. A set lets them
  // be compared whatever order they were drawn in.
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
  // Cell (3,1) shows the rule: its open left and lower sides share one rim picture, and the floor
  // at (2,2) adds a corner because the walls at (2,1) and (3,2) stand between.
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

TEST_F(DrawingTest, ACellWithNoRimHasAnUnseenDummyTile) {
  Open(Drawn("# # # # # / # # # # # / # # . # # / . # # # # / # . # # #", {Plain(1)}));
  std::map<std::pair<int, int>, int> dummies;
  for (const TileController* tile : play().tiles.boardTiles()) {
    // A dummy is active but has no picture, no collider and level 0, so it stands in the list of
    // tiles without being seen or hit.
    if (tile->tileConstType != TileController::kDummyCode) continue;
    EXPECT_TRUE(tile->isDummy);
    EXPECT_EQ(tile->tileLevel, 0);
    EXPECT_EQ(tile->tileSprite(), nullptr);
    EXPECT_TRUE(tile->object().activeSelf());
    EXPECT_FALSE(tile->IsColliderEnabled());
    ++dummies[{tile->row, tile->column}];
  }
  const struct {
    int row, col, dummies;
  } cases[] = {
      {0, 4, 1},  // walls all round, and the board's edge
      {3, 3, 1},  // a corner and no rim
      {1, 2, 0},  // a rim towards the floor below
      {2, 2, 1},  // floor
      {3, 0, 1},  // floor on the board's edge
  };
  for (const auto& cell : cases) {
    // Looking up a cell that has no dummy adds it with a count of 0, which is what (1,2) expects.
    EXPECT_EQ(dummies[std::pair(cell.row, cell.col)], cell.dummies) << cell.row << "," << cell.col;
  }
}

TEST_F(DrawingTest, AHintMarksItsCellUntilItsMoveIsMadeThereAndAnUndoMarksItAgain) {
  StartVeteran([](Profile& veteran) { veteran.clocks = 2; });
  Level level = Drawn(". . . g", {Plain(3), One(BombTypeCode::Red)});
  using BombTypeCode::Plain, BombTypeCode::Red;
  // The first two hints share column 0 and the third is for column 1. A floor shows one hint at a
  // time, so Red waits in hintsForTiles until the Plain move at column 0 is made. The two clocks
  // above pay for the two undos at the end.
  level.hints = {Hint(Plain, 1, 0, 0, 1), Hint(Red, 1, 0, 0, 1), Hint(Plain, 1, 0, 1, 1)};
  Open(level);
  const auto floorAt = [](int col) -> const BoardBackgroundController& {
    for (const TileController* tile : play().tiles.boardTiles()) {
      if (tile->tileConstType == TileCode::FloorTile && tile->column == col)
        return *tile->tileSprite()->Get<BoardBackgroundController>();
    }
    throw std::logic_error("no floor");
  };
  const auto tint = [&](int col) { return floorAt(col).object().Get<SpriteRenderer>()->color; };
  const auto waiting = [] {
    std::vector<std::pair<int, int>> moves;
    for (const Hint& hint : play().tiles.hintsForTiles())
      moves.emplace_back(hint.bombType, hint.col);
    return moves;
  };
  // Column 2 has no hint, so its tint is the unmarked one to compare with.
  const Color unmarked = tint(2);
  const Color plainMark = tint(0);
  EXPECT_NE(plainMark, unmarked);
  EXPECT_EQ(floorAt(0).hintTileBomb(), Plain);
  EXPECT_EQ(floorAt(1).hintTileBomb(), Plain);
  EXPECT_THAT(waiting(), ElementsAre(std::pair(Red, 0))) << "the second hint on the cell";

  Throw(Red, 0, 0);
  EXPECT_EQ(tint(0), plainMark) << "not the hinted bomb";
  // The hinted move uses up the first mark, and the waiting Red goes from the list to the floor.
  // The Red thrown there earlier does not count, as its hint was not yet showing.
  Throw(Plain, 0, 0);
  EXPECT_EQ(floorAt(0).hintTileBomb(), Red);
  EXPECT_EQ(tint(0), GetColor(ColorCode::HintRed));
  EXPECT_THAT(waiting(), IsEmpty());
  Throw(Plain, 0, 1);
  EXPECT_EQ(tint(1), unmarked);

  // Undos go back from the latest throw: the first restores the mark at column 1, the second the
  // Plain mark at column 0, which sends Red back to waiting.
  Throw(BombTypeCode::Undo, 0, 2);
  EXPECT_EQ(tint(1), plainMark);
  Throw(BombTypeCode::Undo, 0, 2);
  EXPECT_EQ(tint(0), plainMark);
  EXPECT_THAT(waiting(), ElementsAre(std::pair(Red, 0)));
}

TEST_F(DrawingTest, LayersOfOneKindCountUpAndOnlyTheTopOneShows) {
  Open(Drawn(". oor", {Plain(1)}));
  std::vector<std::tuple<int, int, bool>> layers;  // display level, level, shown
  for (const TileController* tile : play().tiles.boardTiles()) {
    // Tiles of level 0, such as the dummy, are left out. For "oor" the level runs 1, 2, 3 up the
    // cell, while the display level goes 1, 2 for the two o and starts again at 1 for the r.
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
  // The scenery moves against the button: 72.5 to the right gives -2.8. In that proportion 1000
  // would give about 38.6, but the scenery stops at 18.
  const Case cases[] = {{{72.5f, 0}, false, {-2.8f, 0}}, {{-1000, 1000}, true, {18, -18}}};
  for (const Case& shown : cases) {
    // The edits must be in the profile before Open, which starts a veteran of its own only when no
    // game is running.
    StartVeteran([&](Profile& veteran) {
      veteran.levelButtonCoords[kPlainLevel] = shown.button;
      veteran.isDarkMode = shown.dark;
    });
    Open(Drawn(". g", {Plain(1)}));
    // If both themes had the same picture, the check on the sprite could not tell them apart.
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
