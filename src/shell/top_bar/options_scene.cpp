#include "shell/top_bar/options_scene.h"

namespace qv {

void BuildOptionsScene(Object&) {}

}  // namespace qv
