/*
 * Checks what the board's controller offers to other code against the racks, tiles and profile
 * behind it. Most tests open a small drawn board, act through Front() or by taps, and read the
 * result back from play(), profile() or the objects in the scene. A test that needs certain stocks
 * calls StartVeteran with its edit before Open, since Open keeps a game that is already running.
 * The last two tests check plain functions and need no game.
 */
#include "board/board_controller.h"
#include "board/board_test.h"
#include "board/drops.h"
#include "board/pieces/object_pooler.h"
#include "board/rack_strip.h"
#include "engine/ui/text.h"
#include "model/colors_controller.h"

namespace qv {
namespace {

namespace B = BombTypeCode;

using FrontTest = BoardTest;

// Needs a board in the scene, so a test opens one before it calls this.
BoardController& Front() { return *BoardController::instance; }

TEST_F(FrontTest, EachLockOfTheLessonsHoldsItsOwnRack) {
  // The two Plain racks differ in strength, so a lock that went by type alone would also hold the
  // rack of strength 1 and fail below.
  Open(Drawn(". . g", {Plain(2, 3), Plain(2, 1)}));
  struct Lock {
    std::function<void(bool)> set;
    int type;
    int strength;
  };
  const Lock locks[] = {
      {[](bool on) { Front().SetWinRackLockedForRaycast(on); }, B::Win, 1},
      {[](bool on) { Front().SetTimeRackLockedForRaycast(on); }, B::Time, 1},
      {[](bool on) { Front().SetClockRackLockedForRaycast(on); }, B::Undo, 1},
      {[](bool on) {
         // The black bomb has one call to lock and another to unlock, both taking a strength. The
         // lambda gives them the shape of the other three.
         if (on)
           Front().SetBlackBombRackLockedForRaycast_True(3);
         else
           Front().SetBlackBombRackLockedForRaycast_False(3);
       },
       B::Plain, 3},
  };
  for (const Lock& lock : locks) {
    SCOPED_TRACE(lock.type);
    lock.set(true);
    for (const Racks& pair : play().racks.ammoRackControllers()) {
      const AmmoRackController& rack = *pair.ammoRack;
      EXPECT_EQ(rack.IsRackLockedForRaycast(),
                rack.type == lock.type && rack.strength == lock.strength);
    }
    lock.set(false);
    EXPECT_FALSE(Rack(lock.type, lock.strength).IsRackLockedForRaycast());
  }
}

TEST_F(FrontTest, RacksAreFoundByTypeAndTheLastThrowGivesItsType) {
  Open(Drawn(". . g", {Plain(2, 3), Plain(2, 1)}));
  // The level's racks keep the order of its bombs, so strength 1, named second, has index 1.
  EXPECT_EQ(Front().GetRackIndexByType(B::Plain, 1), 1);
  EXPECT_EQ(Front().GetRackIndexByType(B::Win, 1), Rack(B::Win).index);
  // Type and strength must both match: the shelf has Plain in strengths 3 and 1, and no Red at
  // all.
  EXPECT_EQ(Front().GetRackIndexByType(B::Plain, 2), RackShelf::kNoRack);
  EXPECT_EQ(Front().GetRackIndexByType(B::Red, 3), 999);

  EXPECT_EQ(Front().GetCurrentRackType(), ColorCode::Grey6);
  TapRack(B::Plain);
  EXPECT_EQ(Front().getActiveAmmoRack(), Rack(B::Plain).index);
  EXPECT_EQ(Front().GetCurrentRackType(), 948) << "a selection is no throw";
  TapCell(0, 0);
  EXPECT_EQ(Front().GetCurrentRackType(), B::Plain);
  EXPECT_EQ(play().currentRack, &Rack(B::Plain));
  // A second tap on the chosen rack puts it down. The next tap on a cell then clears the last
  // thrown type instead of keeping Plain.
  TapRack(B::Plain);
  EXPECT_EQ(Front().getActiveAmmoRack(), -1);
  TapCell(0, 1);
  EXPECT_EQ(Front().GetCurrentRackType(), 948) << "a tap with no rack throws nothing";
}

TEST_F(FrontTest, ABigObstacleTakesTheCellsItCoversFromTheFreeOnes) {
  // The antenna stands on the lower left cell and covers the three above and to its right.
  Open(Drawn(". . . / A . g", {Plain(1)}));
  const TileGrid& tiles = play().tiles;
  EXPECT_THAT(tiles.freeTiles(),
              testing::ElementsAre(Coords{0, 0}, Coords{0, 1}, Coords{0, 2}, Coords{1, 1}))
      << "as they were when their floor was made";
  // Four cells have floor, and the antenna at (1,0) covers (0,0), (0,1) and (1,1), which leaves
  // (0,2). The list of free tiles above still holds all four, so code that needs uncovered cells
  // has to read this one.
  ASSERT_EQ(tiles.tileComponentsClearCell().size(), 1u);
  const TileController& clear = *tiles.tileComponentsClearCell()[0].tileController;
  EXPECT_EQ(Coords(clear.row, clear.column), (Coords{0, 2}));
  EXPECT_EQ(clear.tileConstType, TileCode::FloorTile);
  EXPECT_EQ(tiles.tileComponentsClearCell()[0].collider, &clear.collider());
  // Every drawn tile, in the order drawn, with its own collider.
  ASSERT_EQ(tiles.tileComponents().size(), tiles.boardTiles().size());
  // Both lists share one order, so an index found in one serves for the other.
  for (size_t i = 0; i < tiles.boardTiles().size(); ++i) {
    EXPECT_EQ(tiles.tileComponents()[i].tileController, tiles.boardTiles()[i]);
    EXPECT_EQ(tiles.tileComponents()[i].collider, &tiles.boardTiles()[i]->collider());
  }
}

TEST_F(FrontTest, EachSpecialBombOfTheCalendarReachesItsOwnStock) {
  struct Grant {
    std::function<void()> grant;
    int Profile::*stock;
  };
  const Grant grants[] = {
      {[] { Front().AddAndPickupUndoBomb(StoryMode::None); }, &Profile::clocks},
      {[] { Front().AddAndPickupTimeBomb(StoryMode::None); }, &Profile::vitamins},
      {[] { Front().AddAndPickupHintBomb(StoryMode::None); }, &Profile::hints},
      {[] { Front().AddAndPickupWinBomb(StoryMode::None); }, &Profile::eggs},
  };
  // Starting all four at 0 gives the sum at the end its meaning: a grant that also raised another
  // stock would pass the checks in the loop but push the sum over 4.
  StartVeteran([](Profile& p) { p.clocks = p.vitamins = p.hints = p.eggs = 0; });
  Open(Drawn(". . g", {Plain(2)}));
  for (const Grant& grant : grants) {
    const int before = profile().*grant.stock;
    grant.grant();
    Wait(2);
    EXPECT_EQ(profile().*grant.stock, before + 1);
  }
  EXPECT_EQ(profile().clocks + profile().vitamins + profile().hints + profile().eggs, 4);
}

TEST_F(FrontTest, EachNamedSpecialRackIsTheShelfsRackOfItsType) {
  Open(Drawn(". . g", {Plain(2)}));
  const RackShelf& shelf = play().racks;
  const struct {
    AmmoRackController& rack;
    MiniAmmoRackController& miniRack;
    int type;
    bool onShelf;
  } named[] = {
      {shelf.clockRack(), shelf.miniClockRack(), B::Undo, true},
      {shelf.eggRack(), shelf.miniEggRack(), B::Win, true},
      {shelf.vitaminsRack(), shelf.miniVitaminsRack(), B::Time, true},
      {shelf.hintsRack(), shelf.miniHintsRack(), B::Hint, true},
      {shelf.kinderRack(), shelf.miniKinderRack(), B::SurpriseEgg, true},
      {shelf.dummyGlimosRack(), shelf.dummyGlimosMiniRack(), B::Glimos, false},
      {shelf.dummyLivesRack(), shelf.dummyLivesMiniRack(), B::Life, false},
  };
  for (const auto& [rack, miniRack, type, onShelf] : named) {
    SCOPED_TRACE(type);
    EXPECT_EQ(rack.type, type);
    EXPECT_EQ(rack.object().activeSelf(), onShelf);
    EXPECT_EQ(rack.maxSupply, type == B::SurpriseEgg ? 1 : 99);
    EXPECT_EQ(rack.isDummy, !onShelf);
    if (rack.isDummy) {
      EXPECT_EQ(rack.object().childCount(), 0) << "it is only a record";
    }
    // A shelf rack's index is its place in the shelf's list, and its mini rack sits in the same
    // pair. A dummy has no place there, so the list is searched for its address instead.
    if (onShelf) {
      const Racks& pair = shelf.ammoRackControllers().at(rack.index);
      EXPECT_EQ(pair.ammoRack, &rack);
      EXPECT_EQ(pair.miniAmmoRack, &miniRack);
    } else {
      EXPECT_FALSE(miniRack.object().activeSelf());
      EXPECT_TRUE(std::ranges::none_of(shelf.ammoRackControllers(),
                                       [&](const Racks& pair) { return pair.ammoRack == &rack; }));
    }
  }
}

TEST_F(FrontTest, TheBoardGivesOutItsPoolAndTheRacksItWasSetUpWith) {
  StartVeteran([](Profile& veteran) {
    veteran.clocks = 2;
    veteran.hints = 1;
  });
  Open(Drawn(". . g", {Plain(2), Bomb(3, B::Red, 1)}));
  // The throw uses a Plain bomb, yet the list below still says 2: it records the setup and is no
  // live count. The level's own bombs come first, then the special racks, where Undo 2 and Hint 1
  // are the clocks and hints set above.
  Launch(B::Plain, 0, 0);
  std::vector<std::tuple<int, int, int>> racks;  // type, strength, supply
  for (const Bomb& bomb : Front().getBoardAmmo()) {
    racks.emplace_back(bomb.bombtype, bomb.strength, bomb.supply);
  }
  EXPECT_THAT(racks, testing::ElementsAre(std::tuple(B::Plain, 1, 2), std::tuple(B::Red, 3, 1),
                                          std::tuple(B::Undo, 1, 2), std::tuple(B::Time, 1, 0),
                                          std::tuple(B::Hint, 1, 1), std::tuple(B::Win, 1, 0),
                                          std::tuple(B::SurpriseEgg, 1, 0)))
      << "as set up, before the throw";
  EXPECT_EQ(&Front().getObjectPooler(), Front().object().Get<ObjectPooler>());
  EXPECT_TRUE(Front().getObjectPooler().getPooledObject(PoolCode::Tile));
}

TEST_F(FrontTest, OnlyRacksThatHoldABombAreActive) {
  StartVeteran([](Profile& p) { p.clocks = p.vitamins = p.hints = p.eggs = 0; });
  // The second Plain rack has a supply of 0 and the four stocks set above are empty, so one rack
  // counts until the hint bomb arrives.
  Open(Drawn(". . g", {Plain(2), Plain(0, 2)}));
  EXPECT_EQ(play().racks.getNumberOfActiveRacks(), 1);
  Front().AddAndPickupHintBomb(StoryMode::None);
  Wait(2);
  EXPECT_EQ(play().racks.getNumberOfActiveRacks(), 2);
}

TEST_F(FrontTest, ABombIsDrawnAsOnItsRackWhereverItIs) {
  Open(Drawn(". . g", {Plain(2)}));
  const std::vector<const Sprite*> plain = BoardController::GetBombImagesArray(B::Plain);
  ASSERT_EQ(plain.size(), 8u);
  EXPECT_EQ(std::set(plain.begin(), plain.end()).size(), 8u) << "each strength its own number";
  // The array starts at strength 1, so index 2 is strength 3.
  EXPECT_EQ(plain[2], BoardController::GetBombToMapImage(B::Plain, 3));
  EXPECT_EQ(BoardController::GetBombToMapImageCatalog(B::Hint, 1),
            BoardController::GetBombToMapImage(B::Hint, 1));
  EXPECT_NE(BoardController::GetBombToMapImage(B::Hint, 1),
            BoardController::GetBombToMapImage(B::Win, 1));
}

TEST_F(FrontTest, TheTestButtonCountsAHintAndPlaysItAndBackLeavesTheBoard) {
  StartVeteran([](Profile& p) { p.hints = 0; });
  Level level = Drawn(". o . o", {Plain(2)});
  level.hints = {qv::Hint(B::Plain, 1, 0, 0, 1), qv::Hint(B::Plain, 1, 0, 2, 1)};
  Open(level);
  Front().TestLaunchHint();
  Wait(0.6f);
  EXPECT_TRUE(Shows("TutorialBoardArrow"));
  EXPECT_EQ(Front().GetActiveHintBombsNumber(), 1);
  Wait(2);
  // Just the o beside (0,0) is gone, so the first of the two hints has been played and the second
  // has not.
  EXPECT_EQ(matrix(), DrawnBoard(". . . o"));

  Front().ShowHintArrow({1, 1});
  EXPECT_TRUE(Shows("TutorialBoardArrow"));
  Front().HideHintArrow();
  EXPECT_FALSE(Shows("TutorialBoardArrow"));

  Front().GoBack();
  WaitForScene(SceneName::Level);
}

TEST_F(FrontTest, EachSpecialRackGreysItsCountWhenItsBombIsOfNoUseNow) {
  Open(Drawn(". . g", {Plain(2)}));
  const auto count = [](int type) { return Rack(type).object().Find("Counter/BombCount"); };
  const Color usable = ColorsController::GetColor(ColorCode::SupplyUsable);
  // On this fresh board there is no move to take back, so Undo is grey, while Win is usable
  // because the level has no boss.
  const struct {
    int type;
    void (Play::*update)();
    bool usable;
  } racks[] = {{B::Undo, &Play::UpdateUndoRackTextColor, false},
               {B::Time, &Play::UpdateExtraTimeRackTextColor, false},
               {B::Hint, &Play::UpdateHintRackTextColor, false},
               {B::Win, &Play::UpdateWinRackTextColor, true}};
  for (const auto& [type, update, isUsable] : racks) {
    SCOPED_TRACE(type);
    ASSERT_NE(count(type), nullptr);
    // Sets the opposite of the expected colour first, so an update that does nothing cannot pass.
    play().UpdateRackTextColor(Rack(type), !isUsable);
    EXPECT_EQ(count(type)->Get<Text>()->color == usable, !isUsable);
    (play().*update)();
    EXPECT_EQ(count(type)->Get<Text>()->color == usable, isUsable);
  }
}

TEST(DropPool, EachFilterKnowsOneKind) {
  const std::function<bool(int)> filters[] = {IsWinBomb, IsHintBomb, IsGlimosBomb, IsLivesBomb,
                                              IsKinderBomb};
  const int kinds[] = {B::Win, B::Hint, B::Glimos, B::Life, B::SurpriseEgg};
  for (int f = 0; f < std::ssize(filters); ++f) {
    // Plain, Red, Undo, Time and Double belong to no filter here, so all five filters must refuse
    // them.
    for (const int type : {B::Plain, B::Red, B::Undo, B::Win, B::Time, B::Hint, B::Double,
                           B::Glimos, B::Life, B::SurpriseEgg}) {
      EXPECT_EQ(filters[f](type), type == kinds[f]) << f << " " << type;
    }
  }
}

TEST(RackStrip, TheSliderIsTheStripInMiniatureWithinItsLimits) {
  // Between its limits the width is the content less the offset, plus 60, then scaled: 1800 less 0
  // and 1980 less 180 both come to 1860. The first two rows come to 780 and 4560 before scaling,
  // and end at the lower limit of 210 and the upper limit of 890.
  const struct {
    float contentWidth, offset, width;
  } cases[] = {{900, 180, 210},
               {4500, 0, 890},
               {1800, 0, 1860 * RackStrip::kSliderScale},
               {1980, 180, 1860 * RackStrip::kSliderScale}};
  for (const auto& [contentWidth, offset, width] : cases) {
    EXPECT_FLOAT_EQ(RackStrip::SliderWidthFor(contentWidth, offset), width) << contentWidth;
  }
}

}  // namespace
}  // namespace qv
