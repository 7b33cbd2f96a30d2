#include "shell/welcome_scene.h"

namespace qv {

void BuildWelcomeScene(Object&) {}

}  // namespace qv
