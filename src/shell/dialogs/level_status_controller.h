// The dialog itself: its fifteen sheets, of which one shows, with the common X, the mascot who
// looks over the top edge, and the stars of a won level.
#pragma once

#include <vector>

#include "engine/animator.h"

namespace qv {

class StarAward;

class LevelStatusController : public Component {
 public:
  explicit LevelStatusController(Object& dialog);

  void HidePanels();
  // `again` for the end of a level that comes back after the exit dialog was called off: its
  // stars stand as they were awarded, with no second fanfare.
  void setPanelVisibility(int dialogType, bool again = false);
  // The sheet on show, with the buttons that the dialog waits on.
  const Object* shownSheet() const;
  // The lower edge of that sheet once it has come in, in its canvas's units.
  float shownSheetFoot() const;
  // Ends the pulse of the dialog on show.
  void DisableAnimator();

 private:
  Object& rays_;
  Animator& mascot_;
  Object& confetti_;             // under the sheets, and placed with the stars
  std::vector<Object*> panels_;  // in the order of DialogKinds
  StarAward& stars_;
  Object& xButton_;
};

}  // namespace qv
