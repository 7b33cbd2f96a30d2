/*
 * Plays the daily reward calendar through the running game: taps days, moves the clock, restarts,
 * and checks what the profile then holds. StartOnTheMap brings a veteran to the world map and
 * waits until the calendar has opened by itself. Collecting a day pays its reward, moves
 * rewardCurrentDay on and starts a wait of 24 hours, kept as a start time in rewardSavedTime. Days
 * are numbered from 0 in the profile but from 1 in the names of objects, so current day 6 is
 * "Day7".
 */
#include "engine/animator.h"
#include "game_test.h"
#include "model/reward_string.h"
#include "platform/log.h"
#include "progression/calendar/calendar_controller.h"
#include "progression/calendar/calendar_manager.h"
#include "progression/calendar/calendar_popup.h"
#include "progression/calendar/day_button_script.h"
#include "shell/dialogs/panels_controller.h"

namespace qv {
namespace {

constexpr double kDay = 86400;

class CalendarTest : public GameTest {
 protected:
  void StartOnTheMap(int day = 0) {
    StartAs([day](Profile& p) {
      Profiles::Veteran(p);
      p.rewardCurrentDay = day;
      p.calendarDontAutoOpen = false;
    });
    GoTo(SceneName::World);
    WaitFor("Calendar");
    Wait(0.5f);
  }

  void Close() {
    Tap("CloseCalendar");
    Wait(0.5f);
  }

  // The extractor's days are those left, to the nearest.
  static Reward Holdings() {
    const Profile& p = profile();
    const double days = (p.bonusExpiryDate - DateTime::Now()).TotalSeconds() / kDay;
    // Two days just granted read as slightly less, about 1.9999, a moment later; adding 0.5 before
    // the cut gives 2. An expiry already past would be negative and counts as 0.
    return {p.hints, p.vitamins, p.clocks, p.eggs, p.glimos, std::max(0, int(days + 0.5))};
  }

  // Clears the holdings before a payout, so that what Holdings reads afterwards is that payout
  // alone.
  static void Empty() {
    Profile& p = profile();
    p.hints = p.vitamins = p.clocks = p.eggs = p.glimos = 0;
    p.bonusExpiryDate = NoBonusDate();
  }
};

TEST_F(CalendarTest, SixteenDaysPayEachRewardOnceAndStartOver) {
  const Reward days[] = {
      {.glimos = 5},    {.glimos = 8},        {.undoBombs = 2},     {.glimos = 10},
      {.hintBombs = 2}, {.glimos = 12},       {.extractorDays = 2}, {.timeBombs = 3},
      {.glimos = 15},   {.glimos = 20},       {.hintBombs = 3},     {.winBombs = 1},
      {.glimos = 25},   {.extractorDays = 3}, {.glimos = 50},       {.glimos = 5}};
  StartOnTheMap();
  for (int day = 0; day < 16; ++day) {
    SCOPED_TRACE(day + 1);
    Empty();
    // The calendar has 15 days, so the sixteenth round, with day = 15, gives 15 % 15 + 1 = Day1
    // and its 5 glimos again.
    const std::string today = fmt::format("Day{}", day % 15 + 1);
    EXPECT_TRUE(Shows(today + "/Selected"));
    EXPECT_TRUE(CanTap(Get(today))) << "it opens with today in view";
    Tap(today);
    // Neither this second tap nor the one on the following day, still locked, may add to the
    // payout.
    Tap(today);
    EXPECT_TRUE(ShowsText("You received"));
    Tap(fmt::format("Day{}", (day + 1) % 15 + 1));
    // The reward arrives over a short time, so the holdings are compared only after it. That
    // second is also why the countdown reads 23:59:5x.
    Wait(1);
    EXPECT_EQ(RewardString::Format(Holdings()), RewardString::Format(days[day]));
    EXPECT_THAT(TextOf("RemainingTime"), testing::StartsWith("23:59:5"));
    Close();
    SkipTime(kDay);
    Tap("StatusCalendar");
    Wait(0.5f);
  }
}

TEST_F(CalendarTest, AClockSetBackOnlyLengthensTheWaitWhichEndsBeforeThePlayersEyes) {
  StartOnTheMap();
  Tap("Day1");
  // The clock now stands two days before the start of the wait, so 24 + 48 = 72 hours remain, less
  // the moments spent on the way.
  Restart(-2 * kDay);
  profile().calendarDontAutoOpen = false;
  GoTo(SceneName::World);
  // Opening by itself is allowed by the profile, yet it does not happen while no day is ready.
  EXPECT_FALSE(Shows("Calendar"));
  Tap("StatusCalendar");
  Wait(0.5f);
  EXPECT_THAT(TextOf("RemainingTime"), testing::StartsWith("71:59:"));
  // Still locked: the current day stays at 1.
  Tap("Day2");
  EXPECT_EQ(profile().rewardCurrentDay, 1);

  // The popup stays open over the jump and has to notice the end of the wait by itself.
  SkipTime(3 * kDay);
  Wait(0.25f);  // the popup looks at the clock five times a second
  EXPECT_TRUE(Shows("OpenNow"));
  Tap("Day2");
  EXPECT_EQ(profile().rewardCurrentDay, 2);
}

// Each second of the countdown the next day beats once; the beat ends when the day is ready.
TEST_F(CalendarTest, TheNextDayBeatsWithTheCountdownUntilItIsReady) {
  StartOnTheMap();
  Tap("Day1");
  Wait(0.5f);
  Animator& beat = *Get("Day2").Get<Animator>();
  EXPECT_TRUE(beat.IsIn("Pulse"));
  // Stops the beat by hand, so that the one seen a second later must have been started by the
  // countdown.
  beat.SetTrigger(DayButtonScript::kPulseOff);
  EXPECT_FALSE(beat.IsIn("Pulse"));
  EXPECT_EQ(Get("Day2/Tag").pose.scale, Vec2(1)) << "at rest";
  Wait(1);
  EXPECT_TRUE(beat.IsIn("Pulse")) << "the next second";
  EXPECT_FALSE(Get("Day3").Get<Animator>()->IsIn("Pulse")) << "a day further off";

  // Starts a beat just before the day becomes ready. Without it, the check below could pass merely
  // because the last beat had run out.
  beat.SetTrigger(DayButtonScript::kPulseOn);
  SkipTime(kDay);
  Wait(0.25f);
  EXPECT_FALSE(beat.IsIn("Pulse")) << "ready";
}

TEST_F(CalendarTest, ClosedWhileReadyItStopsOpeningByItself) {
  StartOnTheMap();
  EXPECT_TRUE(PanelsController::instance->calendarOnScreen);
  Close();
  EXPECT_FALSE(PanelsController::instance->calendarOnScreen);
  GoTo(SceneName::Level);
  EXPECT_FALSE(Shows("Calendar"));

  // Collecting a day lets the calendar open by itself again. Closing it afterwards, with nothing
  // ready, does not stop that.
  Tap("StatusCalendar");
  Wait(0.5f);
  Tap("Day1");
  Close();
  SkipTime(kDay);
  GoTo(SceneName::World);
  EXPECT_TRUE(Shows("Calendar"));
}

TEST_F(CalendarTest, TheLogTellsWhenTheWaitForTheNextDayStarted) {
  StartOnTheMap();
  std::vector<std::string> lines;
  const LogCapture capture([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
  Tap("Day1");
  // The time logged is that of the tap, when the wait begins, not the moment when day 2 can be
  // collected.
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("calendar day 2 starts at " +
                                                          DateTime::Now().ToInvariantText())));
}

TEST_F(CalendarTest, ExtractorDaysAreAddedToThoseLeft) {
  StartOnTheMap(6);
  // Two days are added to this expiry rather than to the present time, which gives June 15 at the
  // same hour.
  profile().bonusExpiryDate = DateTime::FromLocal({2025, 6, 13, 18, 30});
  Tap("Day7");
  EXPECT_TRUE(ShowsText("(2 days) ->Jun 15, 2025 18:30"));
}

TEST_F(CalendarTest, QuittingInMidPayoutLosesNothingAndPaysNothingTwice) {
  StartOnTheMap(14);
  Empty();
  Tap("Day15");
  // The payout is caught halfway: some of the 50 glimos are in the profile and the rest are not.
  // After the restart the sum must be exactly 50 and the day must count as collected.
  ASSERT_THAT(profile().glimos, testing::AllOf(testing::Gt(0), testing::Lt(50)));
  Restart();
  EXPECT_EQ(profile().glimos, 50);
  EXPECT_FALSE(CalendarController::instance->IsRewardReady());
}

TEST_F(CalendarTest, AWaitStartsOnlyWhenNoneHasBegunAndTheVideoButtonOnlyTaps) {
  StartOnTheMap();
  Tap("Day1");
  // An hour passes so that a wait wrongly started afresh, with 24 hours left, would differ from
  // the one under way.
  SkipTime(3600);
  CalendarManager& calendar = *CalendarManager::instance;
  const TimeSpan left = calendar.GetRemainingTimeSpan();
  calendar.LoadTime();
  EXPECT_EQ(calendar.GetRemainingTimeSpan(), left) << "a wait begun goes on";
  // An empty start time means that no wait has begun; LoadTime then starts one from now.
  profile().rewardSavedTime.clear();
  calendar.LoadTime();
  EXPECT_EQ(calendar.GetRemainingTimeSpan(), TimeSpan::FromHours(24)) << "none begun starts now";

  const Profile before = profile();
  sounds.clear();
  calendar.calendarPopup()->ShowRewardedVideo();
  EXPECT_THAT(sounds, testing::ElementsAre(testing::StartsWith("tap")));
  EXPECT_EQ(profile().glimos, before.glimos);
  EXPECT_FALSE(calendar.TimeExpired()) << "no video makes the day ready";
}

TEST_F(CalendarTest, TheDaysOfTheExtractorShowATallerPictureAndEveryAmountItsFormat) {
  StartOnTheMap();
  for (int day = 1; day <= 15; ++day) {
    const Vec2 size = Get(fmt::format("Day{}/Reward", day)).size;
    // These are the two days that pay extractor days.
    const bool tall = day == 7 || day == 14;
    EXPECT_EQ(size, tall ? Vec2(104, 140) : Vec2(150, 150)) << day;
  }
  Close();
  // Set while the calendar is closed; the popup uses it when it opens again.
  Calendar::SetValueFormatter([](int value) { return fmt::format("#{}", value); });
  Tap("StatusCalendar");
  Wait(0.5f);
  EXPECT_EQ(TextOf("Day15/Amount"), "#50");
}

TEST_F(CalendarTest, OnlyTheReadyDayCollectsAndTheListenerHearsAfterTheCalendarMovedOn) {
  StartOnTheMap();
  std::vector<std::string> heard;
  Calendar::AddClickListener([&heard](int dayNumber, int rewardValue, const std::string& sprite) {
    // Reads the profile inside the callback: the final 1 in the expected text shows that the
    // calendar had already moved on from day 0 when the listener was called.
    heard.push_back(
        fmt::format("{} {} {} {}", dayNumber, rewardValue, sprite, profile().rewardCurrentDay));
  });
  Tap("Day2");
  EXPECT_TRUE(heard.empty()) << "a day still locked";
  Tap("Day1");
  Tap("Day1");
  EXPECT_THAT(heard, testing::ElementsAre("1 5 ui/rewards/glimosFew 1"));
  EXPECT_THAT(CalendarManager::instance->GetRemainingTime(), testing::StartsWith("23:59:5"));
}

TEST_F(CalendarTest, AResetStartsFromTheFirstDayWhichIsReadyAtOnceAgain) {
  StartOnTheMap(5);
  Close();
  CalendarManager& calendar = *CalendarManager::instance;
  Tap("StatusCalendar");
  Wait(0.5f);
  Tap("Day6");
  ASSERT_FALSE(calendar.TimeExpired());
  Close();

  Calendar::Reset();
  EXPECT_EQ(calendar.GetCurrentDay(), 0);
  // Reset leaves no start time behind. Showing the calendar writes one, but with its wait already
  // over, so Day1 can be collected at once.
  EXPECT_TRUE(profile().rewardSavedTime.empty());
  CalendarController::instance->ShowCalendar();
  Wait(0.5f);
  EXPECT_TRUE(calendar.TimeExpired()) << "the first day waits for nothing";
  EXPECT_FALSE(profile().rewardSavedTime.empty());
  EXPECT_TRUE(Shows("Day1/Selected"));
}

}  // namespace
}  // namespace qv
