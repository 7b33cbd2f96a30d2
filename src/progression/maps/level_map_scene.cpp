#include "progression/maps/level_map_scene.h"

namespace qv {

void BuildLevelMapScene(Object&) {}

}  // namespace qv
