/*
 * Keeps the player's place in the calendar and decides when a day may be collected. The current
 * day and the start of the wait live in the profile and are read again for each question, while
 * the length of the wait and the list of days come from the settings, which may be absent.
 * Initialize must run before the first calendar is shown, as Calendar::Show does. Collecting goes
 * through ButtonClick, which stores the next day and its wait, then tells the listener, then
 * refreshes the popup.
 */
#include "progression/calendar/calendar_manager.h"

#include <algorithm>

#include "model/game_variables.h"
#include "platform/log.h"
#include "progression/calendar/calendar_popup.h"
#include "progression/timers/time_methods.h"
#include "progression/timers/timer_button_manager.h"

namespace qv {
inline namespace PellumDailyRewards {
namespace {

using TimeMethods::DailyRewardCurrentDay;
using TimeMethods::DailyRewardSavedTime;

constexpr char kNotSetUp[] =
    "Daily Rewards is not setup. Go to Window->Pellum->Daily Rewards to setup";

const DailyRewardsSettings* Settings() { return TimerButtonManager::instance->settings(); }

// Only with the settings.
const TimerButtonProperties& Period() { return Settings()->calendar; }

// Built afresh from the profile on each call. It reads the settings through Period, so callers
// check Settings first.
TimerProperties Wait() { return {GameVariables::instance->rewardSavedTime, Period()}; }

int DayCount() { return Settings() ? static_cast<int>(Settings()->allDays.size()) : 0; }

}  // namespace

std::string FormatValue(int value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Works from the right, so earlier insertions do not shift the places still to come. For 1234567
  // the dots go in at 4 and then at 1, giving "1.234.567". For -123456 the loop stops at 1, which
  // keeps a dot from following the minus sign.
  for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, '.');
  return text;
}

void CalendarManager::Initialize() {
  if (initialized_) return;
  // Set before the settings are checked, so that missing settings are logged here once and not at
  // each opening.
  initialized_ = true;
  if (!Settings()) {
    LogWarning("{}", kNotSetUp);
    return;
  }
  // Must come before LoadTime, which starts a wait when none is saved; after that the first day
  // would no longer count as new and would have to be waited for.
  if (Period().availableAtStart && !TimeMethods::SaveExists(DailyRewardSavedTime)) {
    TimeMethods::MakeButtonAvailable(DailyRewardSavedTime, Period().timeToPass);
  }
  LoadTime();
}

void CalendarManager::LoadTime() { TimeMethods::LoadTime(DailyRewardSavedTime); }

void CalendarManager::ShowCalendar(Object& parent, ui::Action closeClicked) {
  if (calendarPopup_) return;
  // The templates come with the settings.
  if (!Settings()) {
    LogWarning("canvas cannot be null. Go to Window->Pellum->Daily Rewards to setup");
    return;
  }
  calendarPopup_ = LoadPopup(parent, std::move(closeClicked));
}

CalendarPopup& CalendarManager::LoadPopup(Object& parent, ui::Action closeClicked) {
  CalendarPopup& popup = CalendarPopup::Create(
      parent, {.dayClicked =
                   [this](int dayNumber) {
                     // Buttons number the days from 1, the settings list from 0: day 7 is entry 6.
                     const CalendarDayProperties& day = AllDays()[dayNumber - 1];
                     ButtonClick(dayNumber, day.rewardValue, day.dayTexture);
                   },
               .closeClicked = std::move(closeClicked)});
  popup.Initialize(AllDays(), GetCurrentDay(), TimeExpired());
  return popup;
}

void CalendarManager::HideCalendar() {
  // Empties the handle before the popup starts to close, so calendarPopup() reports none during
  // the closing animation and a new calendar can be opened.
  if (CalendarPopup* popup = std::exchange(calendarPopup_, {}).get()) popup->ClosePopup();
}

void CalendarManager::ResetCalendar() {
  TimeMethods::ResetTime(DailyRewardSavedTime);
  TimeMethods::ResetDay(DailyRewardCurrentDay);
  // Lets the next Initialize make the first day ready again, if the settings say so.
  initialized_ = false;
}

std::span<const CalendarDayProperties> CalendarManager::AllDays() const {
  if (!Settings()) return {};
  return Settings()->allDays;
}

int CalendarManager::GetCurrentDay() const {
  // Keeps a saved day within the list even if the list has become shorter: with 15 days, a saved
  // 20 becomes 14. With no days the result is 0.
  return std::clamp(TimeMethods::LoadDay(DailyRewardCurrentDay), 0, std::max(DayCount() - 1, 0));
}

// Without the settings there is no wait to be over.
bool CalendarManager::TimeExpired() const {
  // Overrides the wait, and the need for settings, until AdvanceDay clears it.
  if (GameVariables::instance->rewardedAdCalendarWatched) return true;
  return Settings() && Wait().TimeExpired();
}

TimeSpan CalendarManager::GetRemainingTimeSpan() const {
  return TimeExpired() || !Settings() ? TimeSpan{} : Wait().GetRemainingTimeSpan();
}

std::string CalendarManager::GetRemainingTime() const { return ClockText(GetRemainingTimeSpan()); }

std::string CalendarManager::FormatDayValue(int value) const {
  return valueFormatterFunction_ ? valueFormatterFunction_(value) : std::to_string(value);
}

void CalendarManager::ButtonClick(int dayNumber, int rewardValue, const std::string& rewardSprite) {
  // First, so that no save holds both the reward and the right to collect it.
  AdvanceDay();
  if (clickListener_) clickListener_(dayNumber, rewardValue, rewardSprite);
  // Shows the collected day at once instead of at the popup's next timed refresh.
  if (calendarPopup_) calendarPopup_->RefreshText();
}

void CalendarManager::AdvanceDay() {
  Profile& profile = *GameVariables::instance;
  const bool resetAtEnd = Settings() && Settings()->resetAtEnd;
  // With 15 days, 3 becomes 4. After 14 it goes back to 0 with resetAtEnd; otherwise it stays at
  // 14, and the last day can be collected again after each wait.
  TimeMethods::SaveDay(DailyRewardCurrentDay, DayAfter(GetCurrentDay(), DayCount(), resetAtEnd));
  // If this stayed set, TimeExpired would report the next day as ready straight away.
  profile.rewardedAdCalendarWatched = false;
  TimeMethods::SaveTime(DailyRewardSavedTime);
  LogInfo("The wait for calendar day {} starts at {}", profile.rewardCurrentDay + 1,
          DateTime::Now().ToInvariantText());
}

}  // namespace PellumDailyRewards
}  // namespace qv
