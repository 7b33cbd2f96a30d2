#include "board/board_test.h"
#include "board/drops.h"
#include "progression/timer_button.h"

namespace qv {
namespace {

using testing::IsEmpty;

class PickupsTest : public BoardTest {
 protected:
  static const std::vector<DroppedItemController*>& Items() {
    return play().pickups.droppedItemsOverall();
  }
  void Drop(int type, int col) {
    play().pickups.Drop(play().racks.getSpecialRacks(type), {0, col});
    Wait(0.3f);
  }
};

TEST_F(PickupsTest, ATapTakesTheItemAndEndsUndoing) {
  StartVeteran([](Profile& p) { p.clocks = 1; });
  Open(Drawn(". . . . g", {Plain(5)}));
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
  EXPECT_TRUE(Refuses(BombTypeCode::Undo, 0, 0));
}

TEST_F(PickupsTest, ClearedCellsDropWhatUndoTakesBack) {
  StartVeteran([](Profile& p) { p.clocks = 50; });
  Open(Drawn("oo o o . o o o oo / # # # # # # # g", {Plain(1, 8)}));
  for (int tries = 0; tries < 40; ++tries) {
    Throw(BombTypeCode::Plain, 0, 3, 8);
    if (!Items().empty()) break;
    Throw(BombTypeCode::Undo, 0, 3);
  }
  ASSERT_THAT(Items(), testing::Not(IsEmpty()));
  DroppedItemController& item = *Items().front();
  EXPECT_LT(std::abs(item.object().WorldPosition().x), 3) << "the end cells still hold a layer";

  Launch(BombTypeCode::Undo, 0, 3);
  Land();
  EXPECT_THAT(Items(), IsEmpty());
  Wait(1);
  EXPECT_FALSE(Shows("DroppedItem"));
}

TEST_F(PickupsTest, AnEggKeepsItsQualityFromTheDropToTheTimer) {
  EXPECT_THAT((std::array{EggQuality(44, 0), EggQuality(45, 0), EggQuality(75, 0),
                          EggQuality(76, 0), EggQuality(70, 10)}),
              testing::ElementsAre(1, 2, 2, 3, 3));
  Open(Drawn(". . g", {Plain(1)}));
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
  EXPECT_LT(profile().glimos, 3);
  Restart();
  EXPECT_EQ(profile().clocks, 2);
  EXPECT_THAT(profile().glimos, testing::AllOf(testing::Ge(12), testing::Le(16)));
}

}  // namespace
}  // namespace qv
