// Stops a timed level when the game goes to the background, until the player asks to go on.
#pragma once

#include "engine/object.h"

namespace qv {

class PausePanel : public Component {
 public:
  explicit PausePanel(Object& root);

  void GamePause(bool isPaused);

 private:
  void OnEnable() override;

  Object& panel_;
};

}  // namespace qv
