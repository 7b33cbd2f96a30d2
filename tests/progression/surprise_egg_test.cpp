/*
 * Drives one surprise egg from its drop on the board through the wait to the payout. The reward is
 * rolled beforehand and stored in the profile as text, so the test can parse it and compare it
 * with what collecting adds.
 */
#include "board/board_test.h"
#include "board/pickups.h"
#include "model/reward_string.h"
#include "shell/dialogs/panels_controller.h"

namespace qv {
namespace {

using SurpriseEggTest = BoardTest;

TEST_F(SurpriseEggTest, ADroppedEggIsThrownWaitedForAndPaidOut) {
  Open(Drawn(". . g", {Plain(1)}));
  play().generatedKinderType = SurpriseEggType::Egg2;
  PanelsController::instance->GenerateKinderRewards(SurpriseEggType::Egg2);
  play().pickups.Drop(play().racks.getSpecialRacks(BombTypeCode::SurpriseEgg), {0, 0});
  Wait(0.5f);
  TapCell(0, 0);
  Wait(1);
  Throw(BombTypeCode::SurpriseEgg, 0, 0);
  Wait(1);
  Tap("KinderButton");
  Wait(1);
  // One second into a twenty-minute wait, the prefix leaves room for 19:50 to 19:59.
  EXPECT_THAT(TextOf("Countdown"), testing::StartsWith("19:5"));
  EXPECT_FALSE(Shows("CollectButton"));

  // A copy, so the payout shows as a difference.
  const Profile before = profile();
  const Reward reward = RewardString::Parse(before.kinderReward);
  SkipTime(20 * 60);
  Wait(0.3f);
  Tap("CollectButton");
  Wait(2);
  EXPECT_GE(reward.glimos, 4);
  EXPECT_EQ(profile().glimos, before.glimos + reward.glimos);
  EXPECT_EQ(profile().hints, before.hints + reward.hintBombs);
  EXPECT_EQ(profile().clocks, before.clocks + reward.undoBombs);
  EXPECT_EQ(profile().vitamins, before.vitamins + reward.timeBombs);
  EXPECT_FALSE(Shows("KinderButton"));
}

}  // namespace
}  // namespace qv
