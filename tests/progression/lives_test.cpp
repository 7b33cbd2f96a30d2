/*
 * Checks how lives are lost, regained and capped, first in the plain arithmetic of LivesRules,
 * then in the running game. The game tests move the clock with SkipTime, or with Restart while the
 * game is closed, and read the count, the messages and the stored timestamps. A wait is kept as
 * the time at which it ends, so it goes on across a restart, and a stored "0" means that none is
 * running. Where a change is due after SkipTime, a short Wait gives the manager time to notice it.
 */
#include <climits>

#include "driver/board_play.h"
#include "driver/map_play.h"
#include "model/json_util.h"
#include "progression/lives_rules.h"
#include "progression/shopping.h"

namespace qv {
namespace {

// Seconds until a life returns with nothing worn and no extractor, as in the first row of the
// table below.
constexpr int kInterval = 899;

TEST(LivesRules, ItemsAndTheExtractorRaiseTheMaximumAndShortenTheWait) {
  // The maximum adds up: 7 + 2 slots + 4 items of 1 gives 13. The cuts in the wait add up too, and
  // the result is rounded down: three items of 3 take 15 percent each, 899 * 0.55 = 494.45, hence
  // 494. The extractor alone also takes 15 percent, and 30 with glasses of 7. Without the
  // extractor a 7 changes nothing.
  const struct {
    Abilities worn;  // beard, hat, glasses, weapon
    int slots;
    bool extractor;
    int maximum, interval;
  } cases[] = {
      {{0, 0, 0, 0}, 0, false, 7, 899}, {{1, 1, 1, 1}, 2, false, 13, 899},
      {{7, 7, 7, 7}, 0, false, 7, 899}, {{7, 0, 0, 0}, 0, true, 9, 764},
      {{0, 0, 7, 0}, 0, true, 9, 629},  {{1, 7, 1, 7}, 5, true, 20, 764},
      {{3, 3, 3, 0}, 0, false, 7, 494}, {{3, 3, 3, 3}, 0, false, 7, 359},
      {{3, 3, 7, 3}, 0, true, 9, 224},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.worn.ofSlot));
    EXPECT_EQ(LivesRules::MaxLives(c.worn, c.slots, c.extractor), c.maximum);
    EXPECT_EQ(LivesRules::RefillSeconds(c.worn, c.extractor), c.interval);
  }
  // A save may hold any number of slots, and only those there are to buy count.
  EXPECT_EQ(LivesRules::MaxLives({}, INT_MAX, false), 12);
  // A negative count is taken as no slots, and neither extreme may overflow the sum.
  EXPECT_EQ(LivesRules::MaxLives({}, INT_MIN, false), 7);
}

TEST(LivesRules, WritesWaitsAndTimestamps) {
  // Seconds are rounded before they are split, so 119.6 reads 2:00, while 60.5 stays at 1:00. From
  // 3600 on, hours are rounded up: one second more already reads 2 hrs.
  const std::pair<double, const char*> waits[] = {{-5, "0:00"},    {59.4, "0:59"},  {60.5, "1:00"},
                                                  {119.6, "2:00"}, {3599, "59:59"}, {3600, "1 hrs"},
                                                  {3601, "2 hrs"}, {7200, "2 hrs"}};
  for (const auto& [seconds, text] : waits) EXPECT_EQ(LivesRules::TimeText(seconds), text);

  EXPECT_EQ(LivesRules::WriteTimestamp(1750000000.123456), "1750000000.12346");
  EXPECT_EQ(LivesRules::ReadTimestamp("1750000000.5"), 1750000000.5);
  // Words, values that are not finite and numbers far beyond a usable date all read as 0, which
  // stands for no timer, so a damaged save cannot leave a wait without end.
  for (const char* junk : {"", "soon", "nan", "inf", "1e300", "-1e300"}) {
    EXPECT_EQ(LivesRules::ReadTimestamp(junk), 0) << junk;
  }
}

class Lives : public ShoppingTest {
 protected:
  void StartAndLose(int count) {
    StartWith(0);
    for (int i = 0; i < count; ++i) lives().loseOneLife();
  }
};

TEST_F(Lives, ComeBackOneAtATimeCountedFromTheFirstLoss) {
  StartAndLose(1);
  SkipTime(54);
  lives().loseOneLife();
  // The second loss does not restart the wait: 899 - 54 = 845 seconds, which is 14:05.
  EXPECT_EQ(lives().getTimeLeftMsg(), "14:05");

  // 54 + 843 + 1 makes 898 seconds, just short of the first life; the next wait carries the clock
  // past 899.
  SkipTime(843);
  Wait(1);
  EXPECT_EQ(profile().currentLives, 5);
  Wait(2.1f);
  EXPECT_EQ(profile().currentLives, 6);

  SkipTime(kInterval);
  Wait(1.1f);
  EXPECT_EQ(lives().getCurrentLivesMsg(), "7");
  EXPECT_EQ(lives().getTimeLeftMsg(), "Full");
  EXPECT_EQ(profile().regenerationTimestamp, "0");
  EXPECT_FALSE(lives().regenerationRunning());
}

TEST_F(Lives, RegenerateWhileTheGameIsClosed) {
  // Nine losses are asked of seven lives, so the count has to stop at 0. Otherwise the two that
  // return below would not make 2.
  StartAndLose(9);
  EXPECT_FALSE(lives().canPlay());
  const double firstDue = lives().getCurrentTimeInSeconds() + kInterval;

  Restart(2.5 * kInterval);
  EXPECT_EQ(profile().currentLives, 2);
  // The half interval already waited is kept: the third life is due three intervals after the
  // loss, not one after the restart.
  EXPECT_NEAR(LivesRules::ReadTimestamp(profile().regenerationTimestamp), firstDue + 2 * kInterval,
              1);

  Restart(80 * 365 * 86400.0);
  EXPECT_EQ(profile().currentLives, 7);
  EXPECT_EQ(profile().regenerationTimestamp, "0");
}

TEST_F(Lives, GivingUpALevelCostsOneWhichIsBackAfterAnAbsence) {
  StartWith(0);
  GoTo(SceneName::Level);
  MapPlay::OpenLevel(*this, 14);
  // The move comes from the level's own hints, so that list must not be empty.
  const Hint move = BoardPlay::Current().hintBombs.hints.front();
  BoardPlay::Throw(*this, move.bombType, move.bombStrength, move.row, move.col);
  Tap("OptionsCanvas/BackButton");
  Wait(1);
  Tap("BackPanel/YesButton");
  WaitForScene(SceneName::Level);
  EXPECT_EQ(TextOf("Energy/CurrentLivesText"), "6");

  Restart(kInterval - 60);
  EXPECT_EQ(profile().currentLives, 6);
  // The absences add up: 839 + 60 reaches the full 899.
  Restart(60);
  GoTo(SceneName::World);
  EXPECT_EQ(TextOf("Energy/CurrentLivesText"), "7");
}

TEST_F(Lives, AClockSetBackNeitherGivesNorTakesAny) {
  StartAndLose(2);
  Restart(-86400);
  EXPECT_EQ(profile().currentLives, 5);
  // This brings the clock to one interval after the losses, so exactly one life is due despite the
  // detour.
  Restart(86400 + kInterval);
  EXPECT_EQ(profile().currentLives, 6);
}

// No player is sold the unlimited window; the game's developers may give it, and a save game
// may hold one.
TEST_F(Lives, AStoredUnlimitedWindowHoldsAcrossARestartAndThenEnds) {
  StartWith(0, [](Profile& p) {
    p.unlimitedTimestamp = LivesRules::WriteTimestamp(DateTime::Now().UnixSeconds() + 7200);
  });
  EXPECT_TRUE(lives().unlimitedRunning());
  Restart(3700);
  EXPECT_TRUE(lives().unlimitedRunning());
  EXPECT_EQ(lives().getCurrentLivesMsg(), "∞");
  EXPECT_FALSE(lives().canLoseLife());

  SkipTime(3500);
  Wait(1.1f);
  EXPECT_EQ(lives().getCurrentLivesMsg(), "7");
  EXPECT_EQ(profile().unlimitedTimestamp, "0");
  EXPECT_FALSE(lives().unlimitedRunning());
}

TEST_F(Lives, DoNotCountUntilBotArrives) {
  StartAs();
  profile().currentLives = 0;
  // With a count of 0, this permission can only come from Bot's absence, not from the stock.
  EXPECT_TRUE(lives().canPlay());
  EXPECT_EQ(lives().getCurrentLivesMsg(), "∞");
}

TEST_F(Lives, ThoseOfAnExpiredExtractorAreTakenBack) {
  StartWith(0, [](Profile& p) { p.bonusExpiryDate = DateTime::Now() + TimeSpan::FromHours(1); });
  lives().refillAllLives();
  EXPECT_EQ(profile().currentLives, 9);
  // The extractor's hour is over by now, and the maximum falls from 9 back to 7.
  Restart(7200);
  EXPECT_EQ(profile().currentLives, 7);
}

// With no wait running, none come back at once, and so does a count below none.
TEST_F(Lives, AStoredCountBelowNoneIsRefilledLikeNone) {
  StartWith(0);
  Profile stored = profile();
  stored.currentLives = INT_MIN;
  stored.regenerationTimestamp = LivesRules::kNoTimestamp;
  // Written straight over the save, so that the odd count meets the game on loading.
  CheckedPrefs::SetString(UserController::SAVE_NAME, JsonUtil::WriteProfile(stored));
  Restart();
  EXPECT_EQ(profile().currentLives, Profile::kStartingLives);
  EXPECT_FALSE(lives().canRefillLives());
}

TEST_F(Lives, TheUnlimitedWindowFillsTheLivesOnceAndLastsTwoHoursEvenWhileTheyComeBack) {
  StartAndLose(3);
  ASSERT_TRUE(lives().regenerationRunning());
  EXPECT_TRUE(lives().canGetUnlimitedLives());
  lives().getUnlimitedLives();
  EXPECT_EQ(profile().currentLives, 7);
  EXPECT_TRUE(lives().unlimitedRunning());
  EXPECT_NEAR(lives().getUnlimitedSecondsLeft(), 7200, 0.01);
  EXPECT_FALSE(lives().canGetUnlimitedLives());
  EXPECT_FALSE(lives().canLoseLife());

  SkipTime(600);
  // Lowered by hand so that a second fill would be seen as 7; a window begun anew would likewise
  // show 7200 seconds instead of 6600.
  profile().currentLives = 3;
  lives().getUnlimitedLives();
  EXPECT_EQ(profile().currentLives, 3) << "buying it again in its window does nothing";
  EXPECT_NEAR(lives().getUnlimitedSecondsLeft(), 6600, 0.01);

  SkipTime(6600);
  Wait(1.1f);
  EXPECT_EQ(profile().unlimitedTimestamp, "0");
  EXPECT_FALSE(lives().unlimitedRunning());
  EXPECT_TRUE(lives().canGetUnlimitedLives());
}

TEST_F(Lives, AResetGivesTheLivesOfANewProfileAndTellsNoOne) {
  StartAndLose(2);
  profile().extraLives = 3;
  lives().setUnlimitedTimer();
  int told = 0;
  // Subscribed after the losses and the window, so that only what ResetLives itself raises is
  // counted.
  const Subscription listening = LivesManager::UpdateValues.Subscribe([&told] { ++told; });
  lives().ResetLives();
  EXPECT_EQ(told, 0);
  EXPECT_EQ(profile().currentLives, 7);
  EXPECT_EQ(profile().extraLives, 0);
  EXPECT_EQ(profile().regenerationTimestamp, "0");
  EXPECT_EQ(profile().unlimitedTimestamp, "0");
  EXPECT_EQ(lives().getTimeLeftMsg(), "Full");
}

}  // namespace
}  // namespace qv
