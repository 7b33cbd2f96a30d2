// Where the player stands in the calendar: the current day and the wait for it. Both are read from
// the profile each time, so there is nothing to forget when the profile is replaced. `Calendar` is
// the front that the rest of the game uses.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "progression/timers/daily_rewards_settings.h"
#include "shell/ui.h"

namespace qv {
inline namespace PellumDailyRewards {

class CalendarPopup;

enum class DayState { Claimed, Ready, Current, Locked };

// Days count from 0 here.
constexpr DayState StateOfDay(int day, int currentDay, bool timeExpired) {
  if (day != currentDay) return day < currentDay ? DayState::Claimed : DayState::Locked;
  return timeExpired ? DayState::Ready : DayState::Current;
}
constexpr int DayAfter(int day, int dayCount, bool resetAtEnd) {
  if (day + 1 < dayCount) return day + 1;
  return resetAtEnd ? 0 : dayCount - 1;
}

// With a dot between groups of three digits.
std::string FormatValue(int value);

class CalendarManager : public SingletonComponent<CalendarManager> {
 public:
  // Told of a collected day, after the calendar has moved on: its number from 1, its amount and
  // its picture.
  using ClickListener =
      std::function<void(int dayNumber, int rewardValue, const std::string& rewardSprite)>;
  using ValueFormatter = std::function<std::string(int value)>;

  // Once until ResetInit: logs and refuses without the settings; otherwise makes the first day
  // ready at once when the settings say so.
  void Initialize();
  // Nothing while one is shown, or without the settings. `closeClicked` is what its close button
  // does.
  void ShowCalendar(Object& parent, ui::Action closeClicked);
  CalendarPopup& LoadPopup(Object& parent, ui::Action closeClicked);
  // Goes out, and lets go of the popup.
  void HideCalendar();
  CalendarPopup* calendarPopup() const { return calendarPopup_.get(); }

  // Back to the first day, with no wait begun.
  void ResetCalendar();
  void ResetInit() { initialized_ = false; }
  // Starts the wait for the current day now, unless one has begun already.
  void LoadTime();

  std::span<const CalendarDayProperties> AllDays() const;
  int GetCurrentDay() const;
  // Never without the settings, unless the reward panel made the day ready.
  bool TimeExpired() const;
  // Zero once the current day is ready, and without the settings.
  TimeSpan GetRemainingTimeSpan() const;
  // As hours, minutes and seconds.
  std::string GetRemainingTime() const;
  std::string FormatDayValue(int value) const;

  // Collects a ready day: moves on to the next day, starts the wait for it, saves, and then tells
  // the click listener.
  void ButtonClick(int dayNumber, int rewardValue, const std::string& rewardSprite);
  void AddClickListener(ClickListener listener) { clickListener_ = std::move(listener); }
  void SetValueFormatter(ValueFormatter formatter) {
    valueFormatterFunction_ = std::move(formatter);
  }

 private:
  void AdvanceDay();

  bool initialized_ = false;
  ClickListener clickListener_;
  ValueFormatter valueFormatterFunction_;
  Handle<CalendarPopup> calendarPopup_;
};

namespace Calendar {

inline void Show(Object& parent, ui::Action closeClicked) {
  CalendarManager::instance->Initialize();
  CalendarManager::instance->ShowCalendar(parent, std::move(closeClicked));
}
inline void Hide() { CalendarManager::instance->HideCalendar(); }
inline void Reset() { CalendarManager::instance->ResetCalendar(); }
inline void ResetInit() { CalendarManager::instance->ResetInit(); }
inline void AddClickListener(CalendarManager::ClickListener listener) {
  CalendarManager::instance->AddClickListener(std::move(listener));
}
inline void SetValueFormatter(CalendarManager::ValueFormatter formatter) {
  CalendarManager::instance->SetValueFormatter(std::move(formatter));
}

}  // namespace Calendar
}  // namespace PellumDailyRewards
}  // namespace qv
