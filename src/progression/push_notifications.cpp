/*
 * Turns the state of the game into timed notices when the application loses focus, and brings the
 * game up to date when focus returns. ScheduleNotifications starts the scheduler afresh and then
 * runs one helper per kind of notice; each helper checks its own conditions, works out a delay in
 * seconds and hands it to Send. The helpers keep no record of what they sent, so each loss of
 * focus works everything out again from the current timers.
 */
#include "progression/push_notifications.h"

#include "engine/application.h"
#include "engine/localization.h"
#include "model/game_variables.h"
#include "platform/log.h"
#include "platform/notification_scheduler.h"
#include "platform/random.h"
#include "progression/calendar/calendar_controller.h"
#include "progression/lives_manager.h"
#include "progression/timer_button.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

constexpr char iconSmall[] = "icon_small";
constexpr char iconLargeReminder[] = "icon_large_reminder";
constexpr char iconLargeCalendar[] = "icon_large_calendar";
constexpr char iconLargeEgg1[] = "icon_large_egg1";
constexpr char iconLargeEgg2[] = "icon_large_egg2";
constexpr char iconLargeEgg3[] = "icon_large_egg3";
constexpr char iconLargeLives[] = "icon_large_lives";
constexpr char iconQuestsDaily[] = "icon_large_quests_day";
constexpr char iconQuestsMonthly[] = "icon_large_quests_mon";

constexpr char channelGeneral[] = "channel_general";
constexpr char channelReminders[] = "channel_reminders";
constexpr char channelLives[] = "channel_lives";
constexpr char channelQuests[] = "channel_quests";

// In days.
constexpr int REMINDER_DURATION_1 = 3;
constexpr int REMINDER_DURATION_2 = 7;
constexpr int REMINDER_DURATION_3 = 30;
constexpr int REMINDER_DURATION_4 = 90;
constexpr int kFirstReminderHour = 10;
constexpr int kLastReminderHour = 13;
// Compared with a draw from 0 to 9: only 0 and 1 pass, so about one attempt in five leads to a
// notice.
constexpr int kDailyQuestNoticesInTen = 2;

// What falls due sooner than this is not worth a notice.
constexpr double kShortestDelay = 10;
constexpr double kShortestQuestDelay = 100;

constexpr float kSecondsToSettleOnReturn = 0.3f;

GameVariables& Vars() { return *GameVariables::instance; }
// Gates the notices about lives and quests; the others do not ask for it.
bool BotArrived() { return Vars().IsMessageDisplayed(MessageFlag::BotArrived); }

// Takes the title as a key and localizes it here, while the text has to arrive localized. Every
// notice sent this way shares the small icon and the general channel, and differs only in large
// icon and topic.
void Send(const char* titleKey, const std::string& text, double delay, const char* largeIcon,
          const char* topic) {
  NotificationScheduler::instance->SendNotification(Localize(titleKey), text, delay, iconSmall,
                                                    largeIcon, topic, channelGeneral);
}

void LogSending(std::string_view text, double delay) {
  // The cast drops fractions of a second. It affects only the logged time, not the delay that is
  // scheduled.
  const DateTime due = DateTime::Now() + TimeSpan::FromSeconds(static_cast<std::int64_t>(delay));
  LogWarning("{} {} {:.0f}", text, due.ToInvariantText(), delay);
}

// Sets a reminder on the hour between 10:00 and 13:00 local time, the given number of days ahead.
// At 20:15 on 5 June with 3 days, noon on the 5th becomes noon on the 8th; if hour 10 is drawn,
// the delay is 61 hours and 45 minutes, or 222300 seconds.
void ScheduleRetentionReminder(int days) {
  const DateTime now = DateTime::Now();
  const CivilTime today = now.Local();
  // Days are counted from noon, where a change to or from summer time cannot alter the date.
  const DateTime noon = DateTime::FromLocal({today.year, today.month, today.day, 12});
  // Converted back to local time to get the date. A clock change can move the result to 11:00 or
  // 13:00, but the date holds, and the hour is replaced below in any case.
  CivilTime due = (noon + TimeSpan::FromDays(days)).Local();
  // The upper end of Range is excluded, hence the + 1 that lets 13 be drawn.
  due.hour = Random::Range(kFirstReminderHour, kLastReminderHour + 1);
  due.minute = 0;
  Send("__Sys.Tobrel", Localize("Notif.01"), (DateTime::FromLocal(due) - now).TotalSeconds(),
       iconLargeReminder, channelReminders);
}

void ScheduleCalendarReadyNotification() {
  // The null check has to come first. A reward that is already waiting needs no notice of when it
  // will be ready.
  if (!OptionsController::instance || OptionsController::instance->IsCalendarRewardReady()) return;
  const double delay = CalendarController::instance->GetRemainingTimeSpan().TotalSeconds();
  // Also stops a delay of zero or less, when the time has already passed.
  if (delay <= kShortestDelay) return;
  Send("__Sys.DailyBonus", Localize("__Sys.RewardReady") + ". " + Localize("__Sys.CollectNow2"),
       delay, iconLargeCalendar, channelGeneral);
}

void ScheduleEggReadyNotification() {
  const int egg = Vars().kinderType;
  // Goes on only when kinder is 0 and an egg type is set.
  if (Vars().kinder != 0 || egg == SurpriseEggType::None) return;
  if (!OptionsController::instance || OptionsController::instance->IsKinderReady()) return;
  const double delay = TimerButton::GetRemainingTime(TimerButtonIDs::Kinder1).TotalSeconds();
  if (delay <= kShortestDelay) return;
  // Any type other than Egg3 and Egg2 gets the first egg's icon.
  const char* icon = egg == SurpriseEggType::Egg3   ? iconLargeEgg3
                     : egg == SurpriseEggType::Egg2 ? iconLargeEgg2
                                                    : iconLargeEgg1;
  Send("__Sys.SurpriseEgg", Localize("__Sys.EggReady2"), delay, icon, channelGeneral);
}

void ScheduleLifesReadyNotification() {
  const LivesManager& lives = *LivesManager::instance;
  // Sent only with one life or none left. Unlike the other timed notices, this one has no shortest
  // delay.
  if (!lives.canRefillLives() || !BotArrived() || Vars().currentLives > 1) return;
  Send("_01_LifesFull", Localize("_01_ResumeAdventure"), lives.getFullRefillSecondsLeft(),
       iconLargeLives, channelLives);
}

// Shared by the daily and monthly quests, which differ in timer, text and icon. The text is
// localized once because both the log and the notice use it.
void ScheduleNewQuestNotification(int timer, const char* textKey, const char* icon) {
  if (!BotArrived()) return;
  const double delay = TimerButton::GetRemainingTime(timer).TotalSeconds();
  if (delay <= kShortestQuestDelay) return;
  const std::string text = Localize(textKey);
  LogSending(text, delay);
  Send("_05_Quests", text, delay, icon, channelQuests);
}

void ScheduleNewDailyQuestNotification() {
  // Drawn anew each time the game leaves the foreground, so a player who leaves several times has
  // several chances. The monthly notice has no such draw.
  if (Random::Range(0, 10) >= kDailyQuestNoticesInTen) return;
  ScheduleNewQuestNotification(TimerButtonIDs::DailyQuest, "_05_NewDailyReady", iconQuestsDaily);
}

void ScheduleNewMonthylQuestNotification() {
  ScheduleNewQuestNotification(TimerButtonIDs::MonthlyQuest, "_05_NewMonthlyReady",
                               iconQuestsMonthly);
}

// Runs a moment after focus returns, so the check for loaded data is made then and not at the
// moment of return. Pending calls are cancelled before the start, so that the old ones do not run
// alongside the new.
void CatchUpOnLives() {
  if (!Vars().dataLoaded) return;
  LivesManager::instance->CancelInvoked();
  LivesManager::instance->StartAfterDataLoad();
}

}  // namespace

void PushNotificationsController::OnEnable() {
  Listen(Application::FocusChanged, [this](bool focused) { OnApplicationFocus(focused); });
}

void PushNotificationsController::Start() { NotificationScheduler::instance->Initialize(); }

void PushNotificationsController::OnApplicationFocus(bool focused) {
  if (focused) {
    NotificationScheduler::instance->Initialize();
    // The controller may not exist yet when focus changes, so it is checked here, as the panels
    // are below.
    if (OptionsController::instance) OptionsController::instance->ShowCalendarAndEgg();
    After(kSecondsToSettleOnReturn, CatchUpOnLives);
  } else {
    ScheduleNotifications();
  }
  // Done for both directions: the flag passed on is true on return and false on leaving.
  if (PanelsController::instance) PanelsController::instance->SetPulseAnimator(focused);
}

void PushNotificationsController::ScheduleNotifications() {
  // Comes before any Send, so that this round does not pile up on the notices of an earlier one.
  NotificationScheduler::instance->Initialize();
  // The four reminders are sent without conditions. The five helpers after them send one notice
  // each at most, so a round holds between four and nine.
  for (const int days :
       {REMINDER_DURATION_1, REMINDER_DURATION_2, REMINDER_DURATION_3, REMINDER_DURATION_4}) {
    ScheduleRetentionReminder(days);
  }
  ScheduleCalendarReadyNotification();
  ScheduleEggReadyNotification();
  ScheduleLifesReadyNotification();
  ScheduleNewDailyQuestNotification();
  ScheduleNewMonthylQuestNotification();
}

void PushNotificationsController::ScheduleTestNotification(double seconds,
                                                           const std::string& smallIcon,
                                                           const std::string& largeIcon,
                                                           const std::string& channel) {
  constexpr char kText[] = "Test notification";
  LogSending(kText, seconds);
  // The channel name doubles as the title, shown as it is without localizing, and as the topic.
  // This call does not go through Send, so that both icons can be chosen freely.
  NotificationScheduler::instance->SendNotification(channel, kText, seconds, smallIcon, largeIcon,
                                                    channel, channelGeneral);
}

}  // namespace qv
