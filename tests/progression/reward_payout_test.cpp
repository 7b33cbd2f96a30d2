/*
 * Checks that a reward still being paid out arrives in full when the payout is interrupted. SetUp
 * stops in the middle of a payout, each test then disturbs it in its own way, and
 * ExpectPaidAndSaved compares both the stored save and the live profile with the whole reward.
 */
#include "board/board_controller.h"
#include "game_test.h"
#include "model/json_util.h"
#include "model/user_controller.h"
#include "progression/calendar/calendar_controller.h"

namespace qv {
namespace {

constexpr Reward kReward{
    .hintBombs = 12, .timeBombs = 2, .undoBombs = 3, .winBombs = 1, .glimos = 150};

// The profile's names differ from the reward's: vitamins are time bombs, clocks are undo bombs and
// eggs are win bombs.
Reward HoldingsOf(const Profile& p) { return {p.hints, p.vitamins, p.clocks, p.eggs, p.glimos}; }

// Each test begins a quarter of a second into a payout on the board.
class RewardPayoutTest : public GameTest {
 protected:
  void SetUp() override {
    StartAs([](Profile& p) {
      Profiles::Veteran(p);
      // Starting from zero makes the holdings equal to what was paid.
      p.hints = p.vitamins = p.clocks = p.eggs = p.glimos = 0;
      p.selectedWorld = 2;
    });
    GoTo(SceneName::Board);
    CalendarController::instance->RewardAll(kReward);
    Wait(0.25f);
    // Proves that the payout is under way but unfinished; otherwise the tests would interrupt
    // nothing.
    ASSERT_EQ(profile().hints, 0);
    ASSERT_THAT(profile().glimos, testing::AllOf(testing::Gt(0), testing::Lt(kReward.glimos)));
  }

  static void ExpectPaidAndSaved() {
    Profile saved;
    ASSERT_TRUE(JsonUtil::ReadProfile(CheckedPrefs::GetString(UserController::SAVE_NAME), saved));
    EXPECT_EQ(RewardString::Format(HoldingsOf(saved)), RewardString::Format(kReward));
    EXPECT_EQ(RewardString::Format(HoldingsOf(profile())), RewardString::Format(kReward));
  }
};

TEST_F(RewardPayoutTest, BombsArriveOneByOneEvenWhilePickupsAreRefused) {
  BoardController::instance->SetPickup(false);
  WaitUntil([] { return profile().hints == 1; }, "the first bomb alone");
  Wait(3);
  ExpectPaidAndSaved();
}

TEST_F(RewardPayoutTest, LeavingTheBoardLosesNothing) {
  GoTo(SceneName::Level);
  Wait(2);
  ExpectPaidAndSaved();
}

TEST_F(RewardPayoutTest, RestartingTheLevelLosesNothing) {
  GoTo(SceneName::Board);
  Wait(2);
  ExpectPaidAndSaved();
}

TEST_F(RewardPayoutTest, QuittingLosesNothing) {
  Restart();
  // There is no wait here, so the rest must be credited by the time the restarted game is up.
  ExpectPaidAndSaved();
}

TEST_F(RewardPayoutTest, MinimisingSavesItAllAndComingBackAddsNothing) {
  Send({.kind = InputEvent::Kind::Paused});
  // Checked before any time passes, so pausing itself has to credit and store the remainder.
  ExpectPaidAndSaved();
  Send({.kind = InputEvent::Kind::Resumed});
  Wait(3);
  // A payout that went on after resuming would show up as too much.
  ExpectPaidAndSaved();
}

}  // namespace
}  // namespace qv
