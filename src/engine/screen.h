// The viewport, and the ways onto it from the world and from a canvas. Screen positions are
// pixels from the bottom left corner.
#pragma once

#include "engine/math.h"

namespace qv::Screen {

// A canvas always has this size, and its origin in the middle.
inline constexpr Vec2 kCanvasSize{1080, 1920};

Vec2 Size();
// A canvas's width fills the viewport, unless it is drawn at a constant number of pixels a unit.
Affine FromCanvas(float pixelsPerUnit = 0);
// Through the scene's camera. With no camera, the world is a canvas.
Affine FromWorld();

}  // namespace qv::Screen
