// The calendar's screen, on a canvas of its own: the days in a grid, and the wait for the next one.
// It exists only while it is shown.
#pragma once

#include <optional>
#include <vector>

#include "progression/calendar/day_button_script.h"

namespace qv {

class CalendarPopup : public Component {
 public:
  struct Actions {
    std::function<void(int dayNumber)> dayClicked;
    ui::Action closeClicked;
  };

  static CalendarPopup& Create(Object& parent, const Actions& actions);
  CalendarPopup(Object& canvas, const Actions& actions);

  void Refresh();
  // Goes out, and then destroys its canvas.
  void ClosePopup();

 private:
  void Update() override;

  void BuildHeader(Object& panel, ui::Action closeClicked);
  void BuildDays(Object& panel, const std::function<void(int)>& dayClicked);

  Animator* animator_ = nullptr;
  Object* subtitleText_ = nullptr;
  Object* openNowText_ = nullptr;
  Text* remainingTime_ = nullptr;
  std::vector<DayButtonScript> dayScripts_;
  // The whole seconds that the countdown shows; nothing while the day is ready.
  std::optional<std::int64_t> shownWait_;
};

}  // namespace qv
