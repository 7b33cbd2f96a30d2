// The scene "Level": the levels of one world, joined into a constellation.
#pragma once

namespace qv {

class Object;

void BuildLevelMapScene(Object& root);

}  // namespace qv
