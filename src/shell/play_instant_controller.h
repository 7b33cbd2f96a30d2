// The first thing to run: it measures the screen, names the window's icon and opens the title.
#pragma once

#include "engine/component.h"

namespace qv {

class PlayInstantController : public SingletonComponent<PlayInstantController> {
 public:
  // The screen's height over its width.
  float cameraAspect() const { return cameraAspect_; }

 private:
  void Start() override;

  float cameraAspect_ = 0;
};

}  // namespace qv
