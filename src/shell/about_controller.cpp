#include "shell/about_controller.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "shell/title_art.h"
// INCLUDES

namespace qv {

void AboutController::Start() {
  versionText_.text = Platform::Version() + ".P";
  LogWarning("Version: {}", versionText_.text);
  quorvindelTitle_.sprite = TitleArt::Logo();
  // GLIMOS
}

}  // namespace qv
