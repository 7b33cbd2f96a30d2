#include "shell/dialogs/panels_scene.h"

namespace qv {

void BuildPanelsScene(Object&) {}

}  // namespace qv
