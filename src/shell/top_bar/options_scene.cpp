#include "shell/top_bar/options_scene.h"

#include "shell/top_bar/options_controller.h"
#include "shell/ui.h"

namespace qv {

void BuildOptionsScene(Object& root) {
  Canvas::Create(root, "OptionsCanvas", CanvasOrder::TopBar).object().Add<OptionsController>();
}

}  // namespace qv
