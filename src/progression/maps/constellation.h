// The connectors that join a world's levels: dotted until the level they leave has been won, and
// solid from then on. Each is a strip from the world's sheets, turned to lie between two buttons.
#pragma once

#include <span>

#include "platform/geometry.h"

namespace qv {

class Object;

// Adds the "Figure" that they outline, and "Constellation", whose child i joins levels i and i + 1.
void AddConstellation(Object& parent, int world, std::span<const Vec2> buttonPositions);

}  // namespace qv
