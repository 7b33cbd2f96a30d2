// The player's lives, on the bar. A tap on them opens the profile.
#pragma once

#include "shell/top_bar/bar_widgets.h"

namespace qv {

class LivesDisplay {
 public:
  explicit LivesDisplay(Object& bar);

  Object& object() const { return energy_; }

  // With no Restart button beside it, it moves into the middle of the gap.
  void Place(bool besideRestart);
  // Also lowers the lives to a maximum that has fallen below them.
  void UpdateProfileValues();

 private:
  Object& energy_;
  Object& noLivesHighlight_;
  bar::Bump bump_;
  Text& currentLivesText_;
  Text& currentLivesMaxText_;
};

}  // namespace qv
