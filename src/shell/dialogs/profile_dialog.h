// The profile: the player's name and progress, the lives, what the mascot wears, and the way to the
// stories.
#pragma once

#include <vector>

#include "shell/dialogs/lives_card.h"

namespace qv {

class EquipmentController;

class ProfileDialog : public Component {
 public:
  explicit ProfileDialog(Object& sheet);

  // Both do nothing while the dialog is not shown.
  void UpdateProfileValues();
  void UpdateNotificationLEDs();
  Animator& pulse() const { return lives_.pulse(); }

 private:
  void OnEnable() override;

  Text& starsProgress_;
  Text& worldsProgress_;
  LivesCard lives_;
  Object& equipment_;
  std::vector<EquipmentController*> slots_;
  Object& equipmentStatus_;
  Object& closeButton_;
  Object& storiesButton_;
  Object& questsButtonNotification_;
};

}  // namespace qv
