#include "shell/about_scene.h"

namespace qv {

void BuildAboutScene(Object&) {}

}  // namespace qv
