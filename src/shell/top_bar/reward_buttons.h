// The buttons of the two rewards that come with time, the surprise egg and the calendar, and the
// rule by which a ready reward opens by itself.
#pragma once

#include "shell/top_bar/bar_widgets.h"

namespace qv {

// Pale under an hourglass while it waits; lit and wriggling when it is ready.
class TimedToken : public bar::Token {
 public:
  TimedToken(Object& row, std::string_view name, const Sprite* picture, ui::Action action);

  void SetReady(bool ready);

 private:
  Object& waiting_;
  Animator& wriggle_;
};

class RewardButtons {
 public:
  explicit RewardButtons(Object& row);

  Object& kinderButton() const { return kinderButton_.object; }

  static bool IsKinderReady();
  static void ShowKinderDialog();
  void ShowKinderButton();
  // Lights the egg of the pending kind; with no such kind, nothing changes.
  void SetActiveIcon();
  Routine ShowKinderButtonDelayed();

  static void ShowCalendar();
  void UpdateCalendarButton();

  void ShowCalendarAndEgg();

 private:
  TimedToken kinderButton_;
  TimedToken statusCalendar_;
};

}  // namespace qv
