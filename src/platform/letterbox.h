// Where the game's 9:16 screen sits in a window of any shape, and how big a window to open.
#pragma once

#include "platform/geometry.h"

namespace qv {

// The largest upright screen in the middle of `output`, in whole pixels from its top left.
Rect Letterbox(Vec2 output);

// A window of exactly the screen's shape that leaves room for its title bar in `desktop`.
Vec2 WindowSizeFor(Vec2 desktop);

}  // namespace qv
