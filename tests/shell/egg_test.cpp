/*
 * Tests the surprise egg from the roll of its contents to the payout. The first tests call
 * EggRewards and EggDialog directly: type and outfit set the range of glimos and items, and the
 * items are drawn from a weighted pool. The last one takes a stored reward through the dialog,
 * where it hatches, survives a closing, and is paid into the profile once.
 */
#include "dialog_test.h"
#include "platform/random.h"
#include "progression/timer_button.h"
#include "shell/dialogs/egg_dialog.h"
#include "shell/dialogs/egg_rewards.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

using EggTest = DialogTest;

// The ranges are compared as whole sets, so a value too many fails as surely as one that never
// comes up in a thousand rolls. An unknown type such as 7 rolls like type 1. The full outfit adds
// 8 glimos at either end, turning 2 to 4 into 10 to 12, and raises the number of items.
TEST(EggRewardsTest, EachQualityAndOutfitRollsExactlyItsRange) {
  struct Case {
    int eggType;
    bool dressed;
    std::set<int> glimos, items;
  };
  const Case cases[] = {{1, false, {2, 4}, {0, 1}},
                        {7, false, {2, 4}, {0, 1}},
                        {2, false, {4, 6, 8, 10}, {1, 2}},
                        {3, false, {6, 8, 10, 12, 14, 16}, {2, 3, 4}},
                        {1, true, {10, 12}, {2}},
                        {2, true, {12, 14, 16, 18}, {3}},
                        {3, true, {14, 16, 18, 20, 22, 24}, {4, 5, 6}}};
  const Random random(1);
  const std::vector<int> pool = EggRewards::InitializeItemPoolForKinder();
  float wins = 0, extractorDays = 0, draws = 0;
  for (const Case& c : cases) {
    Abilities abilities;
    if (c.dressed) abilities.ofSlot.fill(StyleItemAbility::ExtraEgg);
    std::set<int> glimos, items;
    for (int i = 0; i < 1000; ++i) {
      const Reward r = EggRewards::Roll(c.eggType, abilities, pool);
      const int count = r.hintBombs + r.timeBombs + r.undoBombs + r.winBombs + r.extractorDays;
      glimos.insert(r.glimos);
      items.insert(count);
      wins += r.winBombs;
      extractorDays += r.extractorDays;
      draws += count;
    }
    EXPECT_EQ(glimos, c.glimos) << c.eggType;
    EXPECT_EQ(items, c.items) << c.eggType;
  }
  // Of the 13 entries in the pool one is a win bomb and three are extractor days, so about 0.077
  // and 0.231 of the draws are expected.
  EXPECT_NEAR(wins / draws, 1 / 13.0, 0.01);
  EXPECT_NEAR(extractorDays / draws, 3 / 13.0, 0.015);
}

// The pool's Glimos entries are paid as extractor days, which is why a reward drawn from it still
// has 0 glimos.
TEST(EggRewardsTest, ThePoolHoldsItemsAndExtractorDaysButNoGlimos) {
  const std::vector<int> pool = EggRewards::InitializeItemPoolForKinder();
  const std::map<int, long> expected{{BombTypeCode::Win, 1},
                                     {BombTypeCode::Undo, 3},
                                     {BombTypeCode::Time, 3},
                                     {BombTypeCode::Hint, 3},
                                     {BombTypeCode::Glimos, 3}};
  for (const auto& [type, count] : expected) EXPECT_EQ(std::ranges::count(pool, type), count);
  EXPECT_EQ(pool.size(), 13u);

  const Random random(3);
  for (const int draws : {0, 1, 6}) {
    Reward reward;
    EggRewards::GenerateRewardItems(reward, pool, draws);
    EXPECT_EQ(reward.glimos, 0);
    EXPECT_EQ(reward.hintBombs + reward.timeBombs + reward.undoBombs + reward.winBombs +
                  reward.extractorDays,
              draws);
  }
}

TEST(EggRewardsTest, TheListOfContentsGrowsWithItsRows) {
  // The height stops growing at 315 with five rows; counts outside 1 to 5 get that height as well.
  const std::pair<int, float> heights[] = {{1, 130}, {2, 170}, {3, 220}, {4, 280},
                                           {5, 315}, {6, 315}, {0, 315}};
  for (const auto& [rows, height] : heights) EXPECT_EQ(EggDialog::RewardsHeight(rows), height);
}

// Letters, negative numbers, gaps and a missing sixth field must neither fail nor take anything
// away; when nothing is left to pay, one glimo is.
TEST(EggRewardsTest, AnEmptyOrDamagedEggPaysOneGlimo) {
  for (const char* stored : {"", "0,0,0,0,0,0", "x,-2,,0,-5"}) {
    EXPECT_EQ(EggRewards::ParseResultRewards(stored), Reward{.glimos = 1}) << stored;
  }
}

TEST_F(EggTest, HatchesWhileWatchedKeepsWhenClosedAndPaysOnce) {
  StartIn(SceneName::World);
  profile().kinderType = SurpriseEggType::Egg2;
  // The fields read as 1 hint, 2 undo bombs, 6 glimos and 1 extractor day, with zeros for the two
  // kinds of bomb that are absent. Four rows are therefore listed.
  profile().kinderReward = "1,0,2,0,6,1";
  TimerButton::ResetTimer(TimerButtonIDs::Kinder1);
  OptionsController::instance->ShowCalendarAndEgg();
  Wait(kSettleSeconds);
  TapAndSettle("KinderButton");
  // Fifteen minutes less the two waits of 0.9 seconds since the timer was reset.
  EXPECT_EQ(TextOf("KinderPanel/Countdown"), "14:58");
  EXPECT_FALSE(Shows("CollectButton"));

  SkipTime(15 * 60);
  Wait(0.3f);
  EXPECT_THAT(TextOf("KinderPanel/RewardUndoBombs"), testing::EndsWith(" (x2)"));
  EXPECT_FALSE(Shows("RewardTimeBombs") || Shows("KinderPanel/Countdown"));
  EXPECT_EQ(Get("KinderPanel/Rewards").size.y, EggDialog::RewardsHeight(4));
  TapAndSettle("KinderPanel/CloseButton");

  TapAndSettle("KinderButton");
  DoubleTap("CollectButton");
  EXPECT_FALSE(Shows("KinderButton"));
  Restart();
  // A payout made twice by the double tap would show here as 2 hints and 12 glimos.
  EXPECT_EQ(profile().hints, 1);
  EXPECT_EQ(profile().clocks, 2);
  EXPECT_EQ(profile().glimos, 6);
  EXPECT_TRUE(profile().IsExtractorActive());
  EXPECT_EQ(profile().kinderType, SurpriseEggType::None);
}

}  // namespace
}  // namespace qv
