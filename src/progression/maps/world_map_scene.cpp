#include "progression/maps/world_map_scene.h"

namespace qv {

void BuildWorldMapScene(Object&) {}

}  // namespace qv
