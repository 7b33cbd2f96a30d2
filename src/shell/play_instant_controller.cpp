/*
 * Start logs the display's figures and stores the aspect that cameraAspect returns before it asks
 * for the title scene, so the value is set by then.
 */
#include "shell/play_instant_controller.h"

#include "engine/assets.h"
#include "engine/stage.h"
#include "model/interface_codes.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace qv {

void PlayInstantController::Start() {
  Display& display = Platform::instance->display();
  LogWarning("Frame Rate: {}", display.info().refreshRate);
  LogWarning("VSync: {}", display.info().verticalSync);
  // A screen 1000 wide and 2000 high gives 2.
  cameraAspect_ = Screen::Size().y / Screen::Size().x;
  LogWarning("Aspect Ratio: {}", cameraAspect_);
  if (display.IsOnDesktop())
    display.SetIcon(DecodePng(Assets::instance->bundle().Require("icon.png")));
  Stage::instance->Load(SceneName::Welcome);
}

}  // namespace qv
