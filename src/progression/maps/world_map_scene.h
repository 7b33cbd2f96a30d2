// The scene "World": the map of the eleven worlds.
#pragma once

namespace qv {

class Object;

void BuildWorldMapScene(Object& root);

}  // namespace qv
