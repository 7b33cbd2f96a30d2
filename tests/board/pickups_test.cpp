/*
 * Puts items on a drawn board and follows them to the player's stocks, checking the racks and the
 * profile at set times on the way. Some tests place an item directly, others clear cells and
 * repeat the throw until chance yields one. The odds are checked apart from play, by asking for
 * the item pool and the rolls themselves. Several checks come in pairs just before and just after
 * a moment, so their waits depend on the length of the animations.
 */
#include "board/board_test.h"
#include "board/drops.h"
#include "progression/timer_button.h"

namespace qv {
namespace {

using testing::IsEmpty;

class PickupsTest : public BoardTest {
 protected:
  // Refers to the live list, so its contents change with each drop, tap and undo.
  static const std::vector<DroppedItemController*>& Items() {
    return play().pickups.droppedItemsOverall();
  }
  // Skips the odds and places the item on row 0 itself, then waits until it can be tapped.
  void Drop(int type, int col) {
    play().pickups.Drop(play().racks.getSpecialRacks(type), {0, col});
    Wait(0.3f);
  }
};

TEST_F(PickupsTest, ATapTakesTheItemAndEndsUndoing) {
  StartVeteran([](Profile& p) { p.clocks = 1; });
  Open(Drawn(". . . . g", {Plain(5)}));
  // Set below the full count so that the life item has room to add one: 3 becomes 4.
  profile().currentLives = 3;
  Throw(BombTypeCode::Plain, 0, 0);
  Drop(BombTypeCode::Glimos, 1);
  Drop(BombTypeCode::Life, 2);
  Drop(BombTypeCode::Hint, 3);
  for (const int col : {1, 2, 3}) TapCell(0, col);
  Wait(1);
  EXPECT_EQ(profile().glimos, 1);
  EXPECT_EQ(profile().currentLives, 4);
  EXPECT_EQ(profile().hints, 1);
  EXPECT_EQ(Rack(BombTypeCode::Plain).supply, 4);
  // The undo bomb is still in stock, but the taps have ended undoing. That is also why the plain
  // supply stays at 4 of 5.
  EXPECT_TRUE(Refuses(BombTypeCode::Undo, 0, 0));
}

TEST_F(PickupsTest, AnItemOpensItsEmptyRackAtOnceAndFillsItWhenItLands) {
  Open(Drawn(". . g", {Plain(1)}));
  AmmoRackController& rack = Rack(BombTypeCode::Hint);
  ASSERT_EQ(rack.supply, 0);
  Drop(BombTypeCode::Hint, 1);
  ASSERT_EQ(Items().size(), 1u);
  EXPECT_EQ(Items().front()->getParentRack(), &rack);
  EXPECT_EQ(Items().front()->getParentMiniRack(),
            play().racks.getSpecialRacks(BombTypeCode::Hint).miniAmmoRack);
  EXPECT_NE(Items().front()->getParentMiniRack(), nullptr);
  TapCell(0, 1);
  // Brackets the landing: after 0.6 s the rack is open but still empty, and 0.1 s later it holds
  // the bomb. With instantPick the same step falls between 0.35 and 0.45 s.
  Wait(0.6f);
  EXPECT_GT(rack.object().size.x, 0);
  EXPECT_EQ(rack.supply, 0);
  Wait(0.1f);
  EXPECT_EQ(rack.supply, 1);
  EXPECT_TRUE(CanTap(rack.getBombButton()));

  // Collected for the player as the level ends, it is quicker.
  Drop(BombTypeCode::Hint, 1);
  ActiveBoard::instance->pickupDroppedItems(/*instantPick=*/true);
  Wait(0.35f);
  EXPECT_EQ(rack.supply, 1);
  Wait(0.1f);
  EXPECT_EQ(rack.supply, 2);
  EXPECT_EQ(profile().hints, 2);
}

TEST_F(PickupsTest, ClearedCellsDropWhatUndoTakesBack) {
  StartVeteran([](Profile& p) { p.clocks = 50; });
  Open(Drawn("oo o o . o o o oo / # # # # # # # g", {Plain(1, 8)}));
  // At most 39 undos are spent before a drop in the last try, and one more follows below, so the
  // stock of 50 is enough.
  for (int tries = 0; tries < 40; ++tries) {
    Throw(BombTypeCode::Plain, 0, 3, 8);
    if (!Items().empty()) break;
    Throw(BombTypeCode::Undo, 0, 3);
  }
  ASSERT_THAT(Items(), testing::Not(IsEmpty()));
  DroppedItemController& item = *Items().front();
  // The row has eight columns. Taking cells as one unit wide, the end ones lie 3.5 from the middle
  // and their neighbours 2.5, so a limit of 3 tells them apart. The ends start with two layers and
  // are not freed.
  EXPECT_LT(std::abs(item.object().WorldPosition().x), 3) << "the end cells still hold a layer";

  Launch(BombTypeCode::Undo, 0, 3);
  // The item has to leave the list at the very landing, though its object may stay visible for a
  // moment longer.
  Land();
  EXPECT_THAT(Items(), IsEmpty());
  Wait(1);
  EXPECT_FALSE(Shows("DroppedItem"));
}

TEST_F(PickupsTest, WhatCannotDropLeavesTheOddsOfTheRestAlone) {
  // Blanks, then win, undo, time and hint bombs, Glimos, lives and eggs.
  using Counts = std::vector<int>;
  const auto unlearn = [](Profile& p) {
    for (const int flag :
         {MessageFlag::WinBombLesson, MessageFlag::HintBombLesson, MessageFlag::BotArrived}) {
      p.messagesStatus[flag] = 0;
    }
  };
  // In the second and third rows blanks replace what cannot drop, so the pool stays at 260
  // entries. For the egg no blanks are added, and the pool shrinks to 210.
  const std::pair<ProfileEdit, Counts> cases[] = {
      {[](Profile&) {}, {0, 1, 3, 3, 3, 150, 50, 50}},
      {[](Profile& p) { p.currentLives = Profile::kStartingLives; }, {50, 1, 3, 3, 3, 150, 0, 50}},
      {[](Profile&) { Rack(BombTypeCode::Undo).tempSupply = 99; }, {3, 1, 0, 3, 3, 150, 50, 50}},
      {[](Profile& p) { p.kinderType = SurpriseEggType::Egg1; }, {0, 1, 3, 3, 3, 150, 50, 0}},
      {unlearn, {200, 0, 3, 3, 0, 0, 0, 0}}};
  for (const auto& [edit, expected] : cases) {
    // A fresh board for each row also renews the racks, so the temporary supply of 99 does not
    // carry over.
    Open(Drawn(". . g", {Plain(1)}));
    profile().kinderType = SurpriseEggType::None;
    profile().currentLives = 1;
    edit(profile());
    const std::vector<int> pool = DroppableItemsPool(play().racks);
    Counts counts;
    for (const int type :
         {0, BombTypeCode::Win, BombTypeCode::Undo, BombTypeCode::Time, BombTypeCode::Hint,
          BombTypeCode::Glimos, BombTypeCode::Life, BombTypeCode::SurpriseEgg}) {
      counts.push_back(static_cast<int>(std::ranges::count(pool, type)));
    }
    EXPECT_EQ(counts, expected);
  }
}

TEST_F(PickupsTest, AboutOneFreedCellInThirteenDropsAndNoOtherDoes) {
  Open(Drawn(". . g", {Plain(1)}));
  const auto countDrops = [](bool freedCell) {
    const std::vector<BrokenLayer> broken{{{0, 0}, TileCode::Book, 1, freedCell}};
    int drops = 0;
    for (int roll = 0; roll < 6000; ++roll) {
      for (DroppedItemController* item : RollDrops(play(), broken)) {
        // Removes each item at once, so that thousands of rolls do not pile items up on the cell.
        play().pickups.TakeBack(*item);
        ++drops;
      }
    }
    return drops;
  };
  profile().currentLives = 1;
  // The chance starts at 10 in 249 and grows by one with each miss: a drop every 12.9 rolls.
  EXPECT_NEAR(countDrops(true), 465, 45);
  EXPECT_EQ(countDrops(false), 0);
}

TEST_F(PickupsTest, AnEggKeepsItsQualityFromTheDropToTheTimer) {
  // Pins the edges: 44 gives quality 1, 45 to 75 give 2, and 76 gives 3. The second argument
  // raises the first, so 70 with 10 reaches 3.
  EXPECT_THAT((std::array{EggQuality(44, 0), EggQuality(45, 0), EggQuality(75, 0),
                          EggQuality(76, 0), EggQuality(70, 10)}),
              testing::ElementsAre(1, 2, 2, 3, 3));
  Open(Drawn(". . g", {Plain(1)}));
  // Fixes the quality instead of leaving it to a roll.
  play().generatedKinderType = SurpriseEggType::Egg3;
  Drop(BombTypeCode::SurpriseEgg, 0);
  TapCell(0, 0);
  Wait(1);
  EXPECT_EQ(profile().kinderType, SurpriseEggType::Egg3);
  Throw(BombTypeCode::SurpriseEgg, 0, 0);
  EXPECT_EQ(profile().kinder, 0);
  EXPECT_GT(TimerButton::GetRemainingTime(TimerButtonIDs::Kinder1), TimeSpan::FromMinutes(24));
}

TEST_F(PickupsTest, AFlyingUndoBombHoldsUpADropButNotAReward) {
  StartVeteran([](Profile& p) { p.clocks = 1; });
  Open(Drawn(". . g", {Plain(2)}));
  Throw(BombTypeCode::Plain, 0, 0);
  Drop(BombTypeCode::Hint, 1);
  Launch(BombTypeCode::Undo, 0, 0);
  // This tap must do nothing while the undo bomb is in the air, whereas the reward on the next
  // line is credited. The item stays on its cell and can be taken by the second tap.
  TapCell(0, 1);
  ActiveBoard::instance->AddAndPickupBomb(BombTypeCode::Time, StoryMode::None);
  Wait(2);
  EXPECT_EQ(profile().vitamins, 1);
  EXPECT_EQ(profile().hints, 0);
  TapCell(0, 1);
  Wait(1);
  EXPECT_EQ(profile().hints, 1);
}

TEST_F(PickupsTest, QuittingInMidPayoutLosesNothing) {
  StartVeteran([](Profile& p) {
    p.eggs = 1;
    p.glimoWeapon = StyleItemAbility::SpecialBombGlimos;
  });
  Open(Drawn(". . g", {Plain(1)}));
  Throw(BombTypeCode::Win, 0, 0);
  ActiveBoard::instance->AddAndPickupBomb(BombTypeCode::Undo, StoryMode::None);
  ActiveBoard::instance->AddAndPickupBomb(BombTypeCode::Undo, StoryMode::None);
  // Makes sure the payout is still under way at the restart; otherwise the test would show nothing
  // about quitting in the middle of it.
  EXPECT_LT(profile().glimos, 3);
  Restart();
  EXPECT_EQ(profile().clocks, 2);
  EXPECT_THAT(profile().glimos, testing::AllOf(testing::Ge(12), testing::Le(16)));
}

}  // namespace
}  // namespace qv
