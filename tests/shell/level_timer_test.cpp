/*
 * Plays a timed level on the real board and follows its countdown through start, freeze, ticking,
 * expiry and win. The fixture opens the level and collects each TimeExpired event, while the
 * helpers throw the level's hinted moves and read the clock from the text on screen. Most checks
 * compare that text before and after a wait, so they cover the display as well as the timer's
 * state.
 */
#include "shell/top_bar/level_timer.h"

#include "driver/board_play.h"
#include "engine/localization.h"
#include "engine/time.h"
#include "game_test.h"
#include "model/user_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/small_components.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

TEST(ClockText, HasTwoDecimalsAndNeverSixtySeconds) {
  // Rounding to hundredths comes before the split into minutes: 59.996 becomes 60.00 and so
  // 1:00.00, not 0:60.00.
  const std::pair<double, const char*> cases[] = {
      {0, "0:00.00"},    {5.25, "0:05.25"},    {9.999, "0:10.00"}, {59.996, "1:00.00"},
      {75.5, "1:15.50"}, {119.999, "2:00.00"}, {600, "10:00.00"}};
  // One string serves all cases, so WriteTime has to replace the old contents, not add to them.
  std::string text;
  for (const auto& [seconds, expected] : cases) {
    WriteTime(text, seconds);
    EXPECT_EQ(text, expected);
  }
}

class LevelTimerTest : public GameTest {
 protected:
  static constexpr int kTimedLevel = 10;

  void SetUp() override {
    StartAs([](Profile& profile) {
      Profiles::Veteran(profile);
      profile.vitamins = 1;
    });
    BoardPlay::OpenLevel(*this, 0, kTimedLevel, DifficultyCode::Hard);
  }

  // Asks the active board at each call, so it stays right after a test opens another level.
  static const Level& level() { return ActiveBoard::instance->currentLevelObject(); }
  const LevelTimer& timer() { return *Get("OptionsCanvas").Get<LevelTimer>(); }

  void LaunchMove(int index) {
    const Hint& move = level().hints.at(index);
    BoardPlay::Launch(*this, move.bombType, move.bombStrength, move.row, move.col);
  }

  double SecondsLeft() const {
    const std::string text = TextOf("TimerText");
    // stoi stops at the colon: "1:15.50" gives 1 * 60 + 15.5 = 75.5.
    return std::stoi(text) * 60 + std::stod(text.substr(text.find(':') + 1));
  }

  double SecondsLostIn(float seconds) {
    const double before = SecondsLeft();
    Wait(seconds);
    return before - SecondsLeft();
  }

  // Declared before the subscription that writes to it, so it is built first and destroyed last.
  std::vector<int> expiries_;
  Subscription listening_ =
      OptionsController::TimeExpired.Subscribe([this](int dialog) { expiries_.push_back(dialog); });
};

TEST_F(LevelTimerTest, RunsFromTheFirstThrowExceptWhileFrozenOrPaused) {
  Wait(2);
  EXPECT_EQ(SecondsLeft(), level().getLimitedTimeValue());
  EXPECT_FALSE(timer().timerActive());
  LaunchMove(0);
  EXPECT_TRUE(timer().timerActive());
  // startTime() lies ahead of the present by the whole limit: it is the moment the clock runs down
  // to.
  EXPECT_NEAR(timer().startTime() - Time::Now(), level().getLimitedTimeValue(), 1);
  EXPECT_NEAR(SecondsLostIn(2), 2, 0.04);

  Time::SetScale(0);
  EXPECT_EQ(SecondsLostIn(2), 0);
  Time::SetScale(1);

  const Hint& cleared = level().hints[0];
  BoardPlay::Throw(*this, BombTypeCode::Time, 1, cleared.row, cleared.col);
  const double frozenAt = SecondsLeft();
  ASSERT_TRUE(timer().freezeActive());
  EXPECT_FALSE(timer().timerActive());
  EXPECT_EQ(SecondsLostIn(5), 0);
  const double frozenSince = timer().currentPauseStartTime();
  // The next throw ends the freeze. The frozen time is added to the pause total, so the clock goes
  // on from where it stood.
  LaunchMove(1);
  EXPECT_FALSE(timer().freezeActive());
  EXPECT_NEAR(timer().totalPauseDuration(), Time::Now() - frozenSince, 0.05);
  EXPECT_GE(timer().totalPauseDuration(), 5);
  EXPECT_NEAR(SecondsLeft(), frozenAt, 0.1);
  EXPECT_NEAR(SecondsLostIn(1), 1, 0.04);
}

TEST_F(LevelTimerTest, TicksSevenTimesAndExpiresOnceTheLastBombHasLanded) {
  LaunchMove(0);
  // Stops at 20.2 seconds left, just short of the first tick; the next 0.4 carry the clock past
  // 20.
  Wait(static_cast<float>(SecondsLeft()) - 20.2f);
  EXPECT_FALSE(Heard("tick"));
  Wait(0.4f);
  EXPECT_TRUE(Heard("tick"));
  EXPECT_TRUE(timer().tickPlayed()[20]);
  EXPECT_FALSE(timer().tickPlayed()[10]);

  const Hint& next = level().hints[1];
  // The bomb is picked while there is time, as just 0.3 seconds remain when it is launched.
  BoardPlay::TapRack(*this, next.bombType, next.bombStrength);
  Wait(static_cast<float>(SecondsLeft()) - 0.3f);
  LaunchMove(1);
  // The clock passes zero with the bomb still in the air. It shows zero but stays active, and the
  // expiry waits for the landing.
  Wait(0.4f);
  ASSERT_TRUE(ActiveBoard::instance->HasBombsInFlight());
  EXPECT_EQ(TextOf("TimerText"), "0:00.00");
  EXPECT_EQ(timer().gameTime(), 0);
  EXPECT_TRUE(timer().timerActive());
  EXPECT_THAT(expiries_, testing::IsEmpty());

  Wait(2);
  EXPECT_THAT(expiries_, testing::ElementsAre(DialogType::Defeat));
  EXPECT_FALSE(timer().timerActive());
  EXPECT_EQ(std::ranges::count(sounds, "tick"), 7);
}

// The same timed level, lost once on time and once by its bombs, each dialog with its own words.
TEST_F(LevelTimerTest, TheDefeatDialogTellsALossOnTimeFromALossByBombs) {
  LaunchMove(0);
  Wait(static_cast<float>(SecondsLeft()) + 1);
  ASSERT_TRUE(Shows("DefeatPanel"));
  EXPECT_EQ(TextOf("DefeatPanel/Message"), Localize("Dialog.DefeatTimeText"));

  profile().clocks = profile().eggs = 0;
  Tap("RetryButton");
  WaitForScene(SceneName::Board);
  Wait(1);
  ASSERT_FALSE(Shows("DefeatPanel"));
  // A free cell beside the hourglass: the bombs hit next to nothing.
  for (const Bomb& rack : level().bombs) {
    for (int i = 0; i < rack.supply; ++i)
      BoardPlay::Throw(*this, rack.bombtype, rack.strength, 1, 1);
  }
  Wait(1);
  EXPECT_GT(timer().gameTime(), 0) << "lost before the clock ran out";
  ASSERT_TRUE(Shows("DefeatPanel"));
  EXPECT_EQ(TextOf("DefeatPanel/Message"), Localize("Dialog.DefeatText"));
  // Still the single entry from the loss on time: running out of bombs raises no TimeExpired.
  EXPECT_THAT(expiries_, testing::ElementsAre(DialogType::Defeat)) << "only the first loss";
}

TEST_F(LevelTimerTest, ADialogThatLeavesTheBoardStopsItAndTheRaceToggleOnlyEverGoes) {
  LaunchMove(0);
  Wait(1);
  PanelsController::instance->RaiseResetTimerFromPanel();
  EXPECT_EQ(SecondsLostIn(2), 0);

  Object& toggle = *Get("OptionsCanvas").Find("Timer/LeaderButton");
  // Switched on by hand each time, so that its going off again can be seen.
  toggle.SetActive(true);
  Get("OptionsCanvas").Get<OptionsCanvasAddon>()->DisableLeaderButton();
  EXPECT_FALSE(toggle.activeSelf());
  toggle.SetActive(true);
  GoTo(SceneName::Board);
  EXPECT_FALSE(toggle.activeSelf());
}

TEST_F(LevelTimerTest, AWinStopsItAndCountsForTheQuestOnlyInTheLatestWorlds) {
  // The larger number goes first because the fill can only clear worlds: after 2, world 3 would
  // already be zero.
  for (const int latestWorld : {3, 2}) {
    std::fill(profile().worldStatus.begin() + latestWorld + 1, profile().worldStatus.end(), 0);
    BoardPlay::OpenLevel(*this, 0, kTimedLevel);
    profile().dailyStoryReward = "0,0,0,0,5,0";
    profile().dailyStoryIds = {QuestId::OfLevel(0, 1), QuestId::DailyTimed};
    // Slot 1 is the timed quest in all three lists, and its progress starts from 0 again in each
    // round.
    profile().dailyStoryTarget[1] = 5;
    profile().dailyStoryProgress[1] = 0;
    // Announces the profile after all the edits, so that listeners see the finished quest.
    UserController::ProfileReplaced.Raise();
    BoardPlay::PlayToWin(*this);
    EXPECT_EQ(SecondsLostIn(1), 0);
    EXPECT_EQ(profile().dailyStoryProgress[1], latestWorld == 2 ? 1 : 0);
  }

  // The level just before the timed one shows no timer.
  BoardPlay::OpenLevel(*this, 0, kTimedLevel - 1);
  EXPECT_FALSE(Shows("Timer"));
}

}  // namespace
}  // namespace qv
