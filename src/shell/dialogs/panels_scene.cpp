/*
 * Hangs the controller on a child of `root` but hands it `root` itself to build under.
 */
#include "shell/dialogs/panels_scene.h"

#include "engine/object.h"
#include "shell/dialogs/panels_controller.h"

namespace qv {

void BuildPanelsScene(Object& root) {
  root.AddChild("PanelsController").Add<PanelsController>(root);
}

}  // namespace qv
