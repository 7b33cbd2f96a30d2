#include "progression/timers/countdown.h"

#include "game_test.h"
#include "progression/calendar/calendar_manager.h"
#include "progression/timer_button.h"

namespace qv {
namespace {

constexpr int kMinute = 60, kHour = 3600, kDay = 86400;

TEST(Countdown, ExpiresOnTheSecondAndNeverBackwards) {
  const struct {
    int elapsed, period;
    bool expired;
    int left;
  } cases[] = {{0, kDay, false, kDay},    {kDay - 30, kDay, false, 30},  {kDay, kDay, true, 0},
               {9 * kDay, kDay, true, 0}, {-kDay, 60, false, kDay + 60}, {0, 0, false, 0}};
  for (const auto& c : cases) {
    const TimeSpan elapsed = TimeSpan::FromSeconds(c.elapsed);
    const TimeSpan period = TimeSpan::FromSeconds(c.period);
    EXPECT_EQ(HasExpired(elapsed, period), c.expired) << c.elapsed;
    EXPECT_EQ(TimeLeft(elapsed, period).WholeSeconds(), c.left) << c.elapsed;
  }
}

TEST(Countdown, TextLeavesOutWhatIsNotThere) {
  const struct {
    int seconds;
    const char* text;
    const char* clock;
  } cases[] = {{30, "00:30", "00:00:30"},
               {kHour - 1, "59:59", "00:59:59"},
               {kHour, "01:00:00", "01:00:00"},
               {kDay, "1 d 00:00:00", "24:00:00"},
               {12 * kDay + 5 * kHour + 182, "12 d 05:03:02", "293:03:02"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(c.seconds), "d"), c.text);
    EXPECT_EQ(ClockText(TimeSpan::FromSeconds(c.seconds)), c.clock);
  }
}

TEST(CalendarRules, GroupsDigitsAndWrapsOrRepeatsTheLastDay) {
  for (const auto& [value, text] :
       {std::pair{999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"}, {-100, "-100"}}) {
    EXPECT_EQ(FormatValue(value), text);
  }
  EXPECT_EQ(DayAfter(13, 15, true), 14);
  EXPECT_EQ(DayAfter(14, 15, true), 0);
  EXPECT_EQ(DayAfter(14, 15, false), 14);
}

TEST(RewardSettings, AnUnsoundFileIsRefused) {
  for (const char* text : {"", "[]", R"({"allTimerButtons": []})"}) {
    EXPECT_THROW(DailyRewardsSettings::Parse(text), FatalError) << text;
  }
}

using TimerButtonTest = GameTest;

TEST_F(TimerButtonTest, TheEggsWaitCanBeChangedAndRunsOnWhileTheGameIsClosed) {
  constexpr int kEgg = TimerButtonIDs::Kinder1;
  StartAs([](Profile& p) {
    Profiles::Veteran(p);
    p.kinderSavedTime = "unreadable";
  });
  EXPECT_FALSE(TimerButton::TimeExpired(kEgg));
  TimerButton::ResetTimer(kEgg);
  EXPECT_EQ(TimerButton::GetRemainingText(kEgg), "15:00");
  SkipTime(10 * kMinute);
  EXPECT_EQ(TimerButton::GetRemainingText(kEgg), "05:00");
  TimerButton::AddTime(kEgg, TimeSpan::FromDays(1));
  EXPECT_EQ(TimerButton::GetRemainingText(kEgg), "1 day 00:05:00");

  Restart(kDay + 4 * kMinute);
  EXPECT_FALSE(TimerButton::TimeExpired(kEgg));
  SkipTime(kMinute);
  EXPECT_TRUE(TimerButton::TimeExpired(kEgg));
}

}  // namespace
}  // namespace qv
