// One row of the stories dialog: a quest's picture, its description and how far it has come.
#pragma once

#include "progression/quests/quest.h"
#include "shell/ui.h"

namespace qv {

class MissionController {
 public:
  // A row with a `quickGo` action has a button for it until its quest is done.
  MissionController(Object& parent, std::string_view name, ui::Box box, ui::Action quickGo);

  void SetValues(const Quest& quest);

 private:
  Image& missionImage_;
  Image* picture_;
  Text* missionText_;
  Image* missionProgress_;
  Text* missionProgressValue_;
  Object* missionCheckmark_;
  Object* missionQuickGo_ = nullptr;
};

}  // namespace qv
