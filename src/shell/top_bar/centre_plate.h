// The plate in the middle of the bar. On the board it shows the level's number and the star won on
// it; elsewhere, the Resume button or the emblem of the place.
#pragma once

#include "shell/top_bar/bar_widgets.h"

namespace qv {

class CentrePlate {
 public:
  explicit CentrePlate(Object& bar);

  // An id of ui/icons.
  void ShowEmblem(std::string_view icon);
  void ShowLevel();
  void UpdateResumeButton();
  void SetCompletedStarColor();

 private:
  Image& levelDisplay_;
  Image& emblem_;
  Text& levelDisplayText_;
  Image& completedStarFill_;
  Object& resumeButton_;
};

}  // namespace qv
