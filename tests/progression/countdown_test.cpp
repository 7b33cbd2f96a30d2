/*
 * Tests the countdown arithmetic and texts on plain values first, then the timer buttons inside
 * the running game. A timer is stored as nothing but its start time in the profile; the time left
 * follows from that, the clock and the period in the settings. Adding or removing time therefore
 * moves the start, and a wait goes on while the game is closed. TimeMethods reads and writes the
 * start times by save name, TimerButtonManager applies the rules of waiting, and TimerButtonScript
 * shows the result in a dialog.
 */
#include "progression/timers/countdown.h"

#include "engine/animator.h"
#include "engine/ui/button.h"
#include "game_test.h"
#include "progression/calendar/calendar_manager.h"
#include "progression/timer_button.h"
#include "progression/timer_button_script.h"
#include "progression/timers/time_methods.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

constexpr int kMinute = 60, kHour = 3600, kDay = 86400;

TEST(Countdown, ExpiresOnTheSecondAndNeverBackwards) {
  // A negative elapsed time means that the clock was set back, and it lengthens the wait: a day
  // back with a period of 60 gives 86400 + 60 seconds left. Long after the end the time left is 0,
  // not negative. With both at zero nothing is left, yet nothing has expired, so one answer cannot
  // be derived from the other.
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
  // The countdown text drops the hours below one hour and puts whole days in front with the
  // caller's word. The clock text has no days and counts them as hours: 12 days and 5 hours are 12
  // * 24 + 5 = 293, and the remaining 182 seconds are 03:02.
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
  // The minus sign is not counted as a digit, so -100 gets no dot after it.
  for (const auto& [value, text] :
       {std::pair{999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"}, {-100, "-100"}}) {
    EXPECT_EQ(FormatValue(value), text);
  }
  // Days count from 0, so 14 is the last of 15. The flag decides whether the day after it is the
  // first one or the last one again.
  EXPECT_EQ(DayAfter(13, 15, true), 14);
  EXPECT_EQ(DayAfter(14, 15, true), 0);
  EXPECT_EQ(DayAfter(14, 15, false), 14);
}

TEST(RewardSettings, AnUnsoundFileIsRefusedAndAMissingTimerIsNotFound) {
  // No JSON, JSON of the wrong shape, and an object that lacks the calendar's own keys are each
  // refused as a whole.
  for (const char* text : {"", "[]", R"({"allTimerButtons": []})"}) {
    EXPECT_THROW(DailyRewardsSettings::Parse(text), FatalError) << text;
  }
  const auto settings = DailyRewardsSettings::Parse(R"({"allTimerButtons": [
      {"buttonID": "Kinder1", "hours": 0, "minutes": 15, "seconds": 0, "availableAtStart": false,
       "interactable": false, "completeText": "Hatch"}],
    "hours": 24, "minutes": 0, "seconds": 0, "availableAtStart": true, "resetAtEnd": false,
    "allDays": [{"dayTexture": "ui/rewards/glimosFew", "rewardValue": 5}]})");
  const TimerButtonProperties* egg = settings.Find("Kinder1");
  ASSERT_NE(egg, nullptr);
  // Hours, minutes and seconds from the file are joined into one span.
  EXPECT_EQ(egg->timeToPass, TimeSpan::FromMinutes(15));
  EXPECT_FALSE(egg->interactable);
  EXPECT_EQ(egg->completeText, "Hatch");
  // An unknown name gives a null pointer, not an error, so callers have to check.
  EXPECT_EQ(settings.Find("DailyQuest"), nullptr);
}

class TimerButtonTest : public GameTest {
 protected:
  // On the world map, with an egg of the kind waiting out its hatching from now.
  void StartWithAnEggWaiting(int kinderType) {
    StartAs([kinderType](Profile& p) {
      Profiles::Veteran(p);
      // Keeps the calendar and the egg from opening by themselves over the map.
      p.calendarDontAutoOpen = p.kinderDontAutoOpen = true;
      p.kinderType = kinderType;
      p.kinderReward = "1,0,2,0,6,1";
    });
    GoTo(SceneName::World);
    // Comes after the trip to the map, so that the time it took is not taken off the 15 minutes.
    TimerButton::ResetTimer(TimerButtonIDs::Kinder1);
  }
};

TEST_F(TimerButtonTest, TheEggsWaitCanBeChangedAndRunsOnWhileTheGameIsClosed) {
  constexpr int kEgg = TimerButtonIDs::Kinder1;
  StartAs([](Profile& p) {
    Profiles::Veteran(p);
    // A start time that cannot be read must not count as a wait that is over.
    p.kinderSavedTime = "unreadable";
  });
  EXPECT_FALSE(TimerButton::TimeExpired(kEgg));
  TimerButton::ResetTimer(kEgg);
  EXPECT_EQ(TimerButton::GetRemainingText(kEgg), "15:00");
  SkipTime(10 * kMinute);
  EXPECT_EQ(TimerButton::GetRemainingText(kEgg), "05:00");
  // Adding a day to the 5 minutes left brings in the day part of the text and, with it, the hours.
  TimerButton::AddTime(kEgg, TimeSpan::FromDays(1));
  EXPECT_EQ(TimerButton::GetRemainingText(kEgg), "1 day 00:05:00");

  // A day and 4 minutes pass with the game closed, which leaves 1 minute of the wait; the skip
  // below uses it up to the second.
  Restart(kDay + 4 * kMinute);
  EXPECT_FALSE(TimerButton::TimeExpired(kEgg));
  SkipTime(kMinute);
  EXPECT_TRUE(TimerButton::TimeExpired(kEgg));
}

TEST_F(TimerButtonTest, TheProfileKeepsEachStartTimeAndTheCalendarsDayUnderItsSaveName) {
  StartAs(Profiles::Veteran);
  // Pairs each save name with the profile field behind it, so one loop can check both the methods
  // and the place where they store.
  const struct {
    const char* saveName;
    std::string Profile::*field;
  } names[] = {{"Kinder1", &Profile::kinderSavedTime},
               {"DailyQuest", &Profile::dailyStorySavedTime},
               {"MonthlyQuest", &Profile::monthlyStorySavedTime},
               {"DailyRewardSavedTime", &Profile::rewardSavedTime}};
  for (const auto& [saveName, field] : names) {
    SCOPED_TRACE(saveName);
    TimeMethods::ResetTime(saveName);
    EXPECT_TRUE((profile().*field).empty());
    // Has to be asked before LoadTime, because reading a missing start time stores the present
    // one.
    EXPECT_FALSE(TimeMethods::SaveExists(saveName));
    EXPECT_EQ(TimeMethods::LoadTime(saveName), DateTime::Now()) << "a first read starts it";
    EXPECT_TRUE(TimeMethods::SaveExists(saveName));

    // With a span, SaveTime sets the start that far into the past: 10 minutes count as already
    // gone. MakeButtonAvailable does the same with its 2 days.
    TimeMethods::SaveTime(saveName, TimeSpan::FromMinutes(10));
    EXPECT_EQ(TimeMethods::SubtractTime(TimeMethods::LoadTime(saveName)),
              TimeSpan::FromMinutes(10));
    TimeMethods::MakeButtonAvailable(saveName, TimeSpan::FromDays(2));
    EXPECT_EQ(TimeMethods::SubtractTime(TimeMethods::LoadTime(saveName)), TimeSpan::FromDays(2));
    // Moves the clock so that the start saved next is a new moment.
    SkipTime(kMinute);
    TimeMethods::SaveTime(saveName);
    EXPECT_EQ(TimeMethods::LoadTime(saveName), DateTime::Now());
  }
  // A name without a field is ignored when saved. Reading it gives the present time, which is why
  // no error shows.
  TimeMethods::SaveTime("Elsewhere", TimeSpan::FromMinutes(10));
  EXPECT_FALSE(TimeMethods::SaveExists("Elsewhere"));
  EXPECT_EQ(TimeMethods::LoadTime("Elsewhere"), DateTime::Now());

  TimeMethods::SaveDay("DailyRewardCurrentDay", 6);
  // Only the calendar's name has a day. Saving one under a timer's name is dropped, reads back as
  // 0 and leaves the 6 alone.
  TimeMethods::SaveDay("Kinder1", 9);
  EXPECT_EQ(profile().rewardCurrentDay, 6);
  EXPECT_EQ(TimeMethods::LoadDay("DailyRewardCurrentDay"), 6);
  EXPECT_EQ(TimeMethods::LoadDay("Kinder1"), 0);
  TimeMethods::ResetDay("DailyRewardCurrentDay");
  EXPECT_EQ(profile().rewardCurrentDay, 0);
}

TEST_F(TimerButtonTest, TimeCanBeTakenOffOrAddedAndAPressOnlyRestartsAWaitThatIsOver) {
  constexpr int kEgg = TimerButtonIDs::Kinder1;
  StartAs(Profiles::Veteran);
  TimerButtonManager& timers = *TimerButtonManager::instance;
  EXPECT_EQ(timers.GetTimeToPass(kEgg), TimeSpan::FromMinutes(15));
  TimerButton::ResetTimer(kEgg);
  EXPECT_EQ(timers.GetSavedTime(kEgg), DateTime::Now());
  // Removing 10 of 15 minutes leaves 5, and adding 5 leaves 10. The period is still 15 minutes, so
  // the start must now lie 15 - 10 = 5 minutes back.
  TimerButton::RemoveTime(kEgg, TimeSpan::FromMinutes(10));
  EXPECT_EQ(TimerButton::GetRemainingTime(kEgg), TimeSpan::FromMinutes(5));
  TimerButton::AddTime(kEgg, TimeSpan::FromMinutes(5));
  EXPECT_EQ(TimerButton::GetRemainingTime(kEgg), TimeSpan::FromMinutes(10));
  EXPECT_EQ(timers.GetSavedTime(kEgg), DateTime::Now() - TimeSpan::FromMinutes(5));

  std::vector<std::pair<int, bool>> heard;
  // The listener hears every press here with the timer's id, while the callback given to
  // ButtonClicked answers just the one who pressed.
  TimerButton::AddClickListener(
      [&heard](int id, bool expired) { heard.emplace_back(id, expired); });
  std::vector<bool> answers;
  const auto press = [&] {
    timers.ButtonClicked(kEgg, [&](bool expired) { answers.push_back(expired); });
  };
  const DateTime start = timers.GetSavedTime(kEgg);
  press();
  EXPECT_EQ(timers.GetSavedTime(kEgg), start) << "a running wait goes on";
  // Uses up the 10 minutes left, so the next press finds the wait over, answers true and starts a
  // full one.
  SkipTime(10 * kMinute);
  press();
  EXPECT_EQ(timers.GetSavedTime(kEgg), DateTime::Now()) << "a new wait starts now";
  EXPECT_EQ(TimerButton::GetRemainingTime(kEgg), TimeSpan::FromMinutes(15));
  EXPECT_THAT(answers, testing::ElementsAre(false, true));
  EXPECT_THAT(heard, testing::ElementsAre(std::pair{kEgg, false}, std::pair{kEgg, true}));
}

TEST_F(TimerButtonTest, InitializingTellsTheButtonWhatToShowAndRefusesBeforeTheProfileIsLoaded) {
  constexpr int kDaily = TimerButtonIDs::DailyQuest;
  StartAs(Profiles::Veteran);
  EXPECT_FALSE(Logged("Data not loaded")) << "no button starts before the profile is there";
  // Makes the timer look as if it had never been started.
  profile().dailyStorySavedTime.clear();
  TimerButtonManager& timers = *TimerButtonManager::instance;
  int calls = 0;
  const auto initialize = [&] {
    timers.Initialize(
        kDaily, [&](const std::string& left, bool interactable, const std::string& completeText) {
          ++calls;
          EXPECT_EQ(left, "00:00");
          EXPECT_TRUE(interactable);
          EXPECT_EQ(completeText, "Open");
        });
  };
  // Initialize has to refuse while the profile is not loaded: no callback and no start time, since
  // a time written now would not come from the player's save.
  profile().dataLoaded = false;
  initialize();
  EXPECT_TRUE(Logged("Data not loaded at Init button DailyQuest"));
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(profile().dailyStorySavedTime.empty()) << "a refusal changes nothing";

  profile().dataLoaded = true;
  initialize();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(TimerButton::TimeExpired(kDaily)) << "a wait never seen is over at once";
  // Reading a missing start time would begin a wait now. Initialize instead sets the start back by
  // this timer's whole period of 24 hours, so the button is ready the first time.
  EXPECT_EQ(timers.GetSavedTime(kDaily), DateTime::Now() - TimeSpan::FromHours(24));
}

TEST_F(TimerButtonTest, TheEggsButtonStartsANewWaitOnlyOnceTheLastOneIsOver) {
  constexpr int kEgg = TimerButtonIDs::Kinder1;
  StartWithAnEggWaiting(SurpriseEggType::Egg2);
  OptionsController::instance->ShowCalendarAndEgg();
  Wait(1);
  Tap("KinderButton");
  Wait(1);
  // The script sits on the parent of the waiting egg, so it is reached from there.
  auto& button = *Get("KinderPanel/WaitingEgg").parent()->Get<TimerButtonScript>();
  EXPECT_TRUE(button.interactable());
  EXPECT_EQ(button.completeText(), "Open");

  const DateTime start = TimerButtonManager::instance->GetSavedTime(kEgg);
  // A press during the wait must leave the start time alone, or impatient tapping would prolong
  // it.
  button.RewardButtonClicked();
  EXPECT_EQ(TimerButtonManager::instance->GetSavedTime(kEgg), start);
  SkipTime(15 * kMinute);
  // Called by hand, so the check need not wait for the script's own next refresh.
  button.Refresh1();
  EXPECT_FALSE(Shows("KinderPanel/Countdown")) << "ready to hatch";

  button.RewardButtonClicked();
  EXPECT_EQ(TimerButtonManager::instance->GetSavedTime(kEgg), DateTime::Now());
  // The press itself updates the text; no refresh comes in between.
  EXPECT_EQ(TextOf("KinderPanel/Countdown"), "15:00") << "a new wait, on show at once";
}

TEST_F(TimerButtonTest, TheSettingsSayWhetherTheButtonOfACountdownCanBePressed) {
  StartWithAnEggWaiting(SurpriseEggType::Egg1);
  PanelsController::instance->ShowDialog(DialogType::SurpriseEgg);
  Wait(1);
  auto& egg = *Get("KinderPanel/WaitingEgg").parent()->Get<TimerButtonScript>();
  ASSERT_EQ(egg.buttonScript, Get("KinderPanel").Find("CollectButton")->Get<Button>());
  EXPECT_TRUE(egg.buttonScript->interactable);
  // Passes "not interactable" straight to the script, which must hand it on to the button.
  // InitButton then asks the settings again and turns the button back on.
  egg.InitializationComplete("15:00", false, "Open");
  EXPECT_FALSE(egg.buttonScript->interactable);
  egg.InitButton();
  EXPECT_TRUE(egg.buttonScript->interactable) << "as the settings have it";

  // The egg's dialog is closed before the stories open, whose timer is tied to a different button.
  PanelsController::instance->OnCancelClick();
  Wait(1);
  PanelsController::instance->ShowDialog(DialogType::Stories);
  Wait(1);
  Object& timer = Get("StoriesPanel/StoryTimer");
  auto& story = *timer.Get<TimerButtonScript>();
  ASSERT_EQ(story.buttonScript, timer.Find("CollectStory")->Get<Button>());
  story.InitializationComplete("1:00", false, "Open");
  EXPECT_FALSE(story.buttonScript->interactable);
}

TEST_F(TimerButtonTest, TheEggsCountdownPulsesOncePerNewTextNotOncePerRefresh) {
  StartWithAnEggWaiting(SurpriseEggType::Egg1);
  OptionsController::instance->ShowCalendarAndEgg();
  Wait(1);
  Tap("KinderButton");
  Wait(1);
  auto& button = *Get("KinderPanel/WaitingEgg").parent()->Get<TimerButtonScript>();
  const Animator& pulse = *Get("KinderPanel/Nest").Get<Animator>();
  // Stops any running pulse before the refresh, so a pulse seen afterwards can only come from that
  // refresh.
  const auto pulsesOnRefresh = [&] {
    PanelsController::instance->DisableKinderAnimator();
    button.Refresh1();
    return pulse.IsPlaying("Pulse");
  };
  // Brings the shown text up to date first; otherwise the time spent opening the panel could make
  // the next refresh pulse.
  button.Refresh1();  // level with the clock
  EXPECT_FALSE(pulsesOnRefresh()) << "the text has not changed since the last refresh";
  // One second changes the text once: the first refresh pulses, and the second finds the same text
  // and does not.
  SkipTime(1);
  EXPECT_TRUE(pulsesOnRefresh());
  EXPECT_FALSE(pulsesOnRefresh());
}

}  // namespace
}  // namespace qv
