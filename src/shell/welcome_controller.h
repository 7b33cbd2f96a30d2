// Keeps the title's Play button in the current language, and the screen veiled until the
// profile has loaded.
#pragma once

#include "engine/ui/image.h"

namespace qv {

class WelcomeController : public Component {
 public:
  WelcomeController(Image& playButton, Object& darkPanel)
      : playButton_(playButton), darkPanel_(darkPanel) {}

  void SetPlayButtonImage();
  void DisablePanel() { darkPanel_.SetActive(false); }

 private:
  void OnEnable() override;
  void Start() override;

  Image& playButton_;
  Object& darkPanel_;
};

}  // namespace qv
