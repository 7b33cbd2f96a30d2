/*
 * Shows the platform's version with a fixed suffix, logs it, and has the options controller update
 * its glimos.
 */
#include "shell/about_controller.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "shell/top_bar/options_controller.h"

namespace qv {

void AboutController::Start() {
  versionText_.text = Platform::Version() + ".P";
  LogWarning("Version: {}", versionText_.text);
  OptionsController::instance->UpdateGlimosValue();
}

}  // namespace qv
