#include "shell/loading_scene.h"

namespace qv {

void BuildLoadingScene(Object&) {}

}  // namespace qv
