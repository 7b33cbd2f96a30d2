/*
 * Checks which local notices are waiting while the player is away, when they fall due and that
 * they are withdrawn on return. Leave and Return send the focus events that the game reacts to,
 * and the tests then read the scheduler's pending list, usually by large icon through Delays.
 * Whatever a notice depends on, such as lives, timers or the clock, has to be set before Leave.
 */
#include "engine/assets.h"
#include "platform/notification_scheduler.h"
#include "progression/push_notifications.h"
#include "progression/shopping.h"
#include "progression/timer_button.h"

namespace qv {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

class Reminders : public ShoppingTest {
 protected:
  void Leave() { Send({.kind = InputEvent::Kind::FocusLost}); }
  void Return() { Send({.kind = InputEvent::Kind::FocusGained}); }

  static const auto& pending() { return NotificationScheduler::instance->pending(); }

  // The seconds until each pending notice with that icon.
  static std::vector<double> Delays(std::string_view icon) {
    std::vector<double> delays;
    for (const LocalNotification& notice : pending()) {
      if (notice.largeIcon != icon) continue;
      // Clock values are in microseconds, hence the division to get seconds.
      delays.push_back(static_cast<double>(notice.due - Clock::instance->Now()) / 1e6);
      // Each matching notice also has its two pictures looked up in the asset bundle, so a
      // misspelt icon name fails here.
      for (const std::string& name : {notice.smallIcon, notice.largeIcon}) {
        EXPECT_TRUE(Assets::instance->bundle().Read("notification/" + name + ".png")) << name;
      }
    }
    return delays;
  }
};

TEST_F(Reminders, ATestNoticeNamesItsChannelAndIsLogged) {
  StartWith(0);
  PushNotificationsController::instance->ScheduleTestNotification(
      90, "icon_small", "icon_large_egg2", "channel_lives");
  ASSERT_EQ(pending().size(), 1u);
  const LocalNotification& notice = pending().front();
  // The channel argument ends up as title and custom data, while the notice itself goes out on the
  // general channel.
  EXPECT_EQ(notice.title, "channel_lives");
  EXPECT_EQ(notice.text, "Test notification");
  EXPECT_EQ(notice.customData, "channel_lives");
  EXPECT_EQ(notice.channel, "channel_general");
  EXPECT_THAT(Delays("icon_large_egg2"), ElementsAre(DoubleNear(90, 0.01)));
  EXPECT_TRUE(Logged("Test notification"));
}

TEST_F(Reminders, AnAbsentPlayerIsCalledBackAroundNoonEvenAcrossSummerTime) {
  StartAs();
  // Two hours ahead of UTC, and three from the last Sunday of March, which is the 28th in 2027.
  // The player leaves two days before that, so the notices fall on the other side of the change.
  Clock::instance->SetTimeZone("EET-2EEST,M3.5.0/3,M10.5.0/4");
  const DateTime evening = DateTime::FromLocal({2027, 3, 26, 23, 30});
  SkipTime((evening - DateTime::Now()).TotalSeconds());
  Leave();

  std::vector<std::pair<int, int>> dates;
  for (const double delay : Delays("icon_large_reminder")) {
    // The extra second carries a time that comes out just short of the hour over it, so that the
    // minute reads 0 and not 59.
    const CivilTime due = (DateTime::Now() + TimeSpan::FromSeconds(std::lround(delay) + 1)).Local();
    dates.emplace_back(due.month, due.day);
    EXPECT_THAT(due.hour, testing::AnyOf(10, 11, 12, 13));
    EXPECT_EQ(due.minute, 0);
  }
  // These are 3, 7, 30 and 90 days after 26 March.
  EXPECT_EQ(dates, (decltype(dates){{3, 29}, {4, 2}, {4, 25}, {6, 24}}));
  EXPECT_EQ(pending().size(), 4u) << "a new player has nothing else to wait for";
  Return();
  EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(Reminders, FullLivesAreAnnouncedToAPlayerDownToTheLastAndAreThereOnReturning) {
  StartWith(0);
  for (int i = 0; i < 5; ++i) lives().loseOneLife();
  Leave();
  // Two of the seven lives are left, and that is not yet low enough for a notice.
  EXPECT_THAT(Delays("icon_large_lives"), IsEmpty());

  Return();
  lives().loseOneLife();
  SkipTime(799);
  Leave();
  // With one life left, six are missing. 799 of the first 899 seconds have passed, so 100 remain,
  // plus five full waits: 4595 seconds.
  EXPECT_THAT(Delays("icon_large_lives"), ElementsAre(DoubleNear(100 + 5 * 899, 1)));

  Send({.kind = InputEvent::Kind::Paused});
  SkipTime(101 + 5 * 899);
  Frames();
  ASSERT_EQ(NotificationScheduler::instance->delivered().size(), 1u);
  EXPECT_EQ(NotificationScheduler::instance->delivered()[0].title, Localize("_01_LifesFull"));
  Send({.kind = InputEvent::Kind::Resumed});
  Return();
  Wait(0.4f);
  EXPECT_EQ(profile().currentLives, 7);
}

TEST_F(Reminders, OnlyWhatIsStillToComeIsAnnounced) {
  StartWith(0, [](Profile& p) {
    p.kinderType = SurpriseEggType::Egg2;
    p.kinderReward = "0,0,0,0,5,0";
    p.kinderSavedTime = DateTime::Now().ToTimerTime();
  });
  Leave();
  // The egg was saved just now and takes 15 minutes; the calendar's day runs from the reward time
  // that StartWith also sets to now.
  EXPECT_THAT(Delays("icon_large_egg2"), ElementsAre(DoubleNear(15 * 60, 10)));
  EXPECT_THAT(Delays("icon_large_calendar"), ElementsAre(DoubleNear(86400, 10)));

  SkipTime(86400);
  Return();
  Leave();
  EXPECT_THAT(Delays("icon_large_egg2"), IsEmpty());
  EXPECT_THAT(Delays("icon_large_calendar"), IsEmpty());
}

TEST_F(Reminders, TheMonthlyStoryIsAlwaysAnnouncedAndTheDailyOneNowAndThen) {
  StartWith(0);
  TimerButton::ResetTimer(TimerButtonIDs::DailyQuest);
  TimerButton::ResetTimer(TimerButtonIDs::MonthlyQuest);
  std::size_t daily = 0;
  for (int absence = 0; absence < 200; ++absence) {
    Leave();
    // The timers were reset to now, so the full 30 days remain at each absence.
    ASSERT_THAT(Delays("icon_large_quests_mon"), ElementsAre(DoubleNear(30 * 86400, 10)));
    daily += Delays("icon_large_quests_day").size();
    Return();
  }
  // About one absence in five brings the daily notice: 40 of 200, with 24 to 56 accepted.
  EXPECT_NEAR(daily, 40, 16);
}

}  // namespace
}  // namespace qv
