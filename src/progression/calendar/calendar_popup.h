// The calendar's screen, on a canvas of its own: the days in a grid, and the wait for the next one.
// It exists only while it is shown.
#pragma once

#include <deque>
#include <span>
#include <string>

#include "progression/calendar/day_button_script.h"

namespace qv {

class ScrollView;

inline namespace PellumDailyRewards {

class CalendarPopup : public Component {
 public:
  struct Actions {
    std::function<void(int dayNumber)> dayClicked;
    ui::Action closeClicked;
  };

  static constexpr ui::Box kPanel{0, -20, 940, 1440};
  static constexpr float kFoot = kPanel.y - kPanel.height / 2;

  // The popup on a canvas of its own, with no days yet.
  static CalendarPopup& Create(Object& parent, const Actions& actions);
  CalendarPopup(Object& canvas, const Actions& actions);

  // One button a day, with the current one brought into view; then the popup keeps itself up to
  // date.
  void Initialize(std::span<const CalendarDayProperties> days, int currentDay, bool timeExpired);

  // Shows each day as collected, ready, next in line or still far off.
  void RefreshText();
  // The wait for the current day, or that it is ready.
  void UpdateCountdown();
  // Goes out, and then destroys its canvas.
  void ClosePopup();
  // There is no advertisement to watch: this reaches an empty hook.
  void ShowRewardedVideo();

 private:
  void Update() override;

  void BuildHeader(Object& panel, ui::Action closeClicked);
  void BuildDays(Object& panel);

  std::function<void(int dayNumber)> dayClicked_;
  Animator* animator_ = nullptr;
  ScrollView* scrollRect_ = nullptr;
  Object* subtitleText_ = nullptr;
  Object* openNowText_ = nullptr;
  Text* remainingTime_ = nullptr;
  // A deque, as each day's button holds on to its script.
  std::deque<DayButtonScript> dayScripts_;
  bool initialized_ = false;
  // Since the last refresh.
  float currentTime_ = 0;
  // The countdown at the last refresh: each new text is a beat of the current day's pulse.
  std::string lastTimeText_;
};

}  // namespace PellumDailyRewards
}  // namespace qv
