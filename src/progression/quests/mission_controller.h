// One row of the stories dialog: a quest's picture, its description and how far it has come.
#pragma once

#include <string>

#include "engine/assets.h"
#include "shell/ui.h"

namespace qv {

class MissionController {
 public:
  // The level quest's row is the one with a `quickGo` action, and has a button for it until the
  // quest is done.
  MissionController(Object& parent, std::string_view name, ui::Box box, ui::Action quickGo);

  void SetValues(const Sprite* sprite, std::string text, int progress, int target, int questId);

 private:
  Image& missionImage_;
  Image* picture_;
  Text* missionText_;
  Image* missionProgress_;
  Text* missionProgressValue_;
  Text* missionTarget_ = nullptr;
  Object* missionCheckmark_;
  Object* missionQuickGo_ = nullptr;
};

}  // namespace qv
