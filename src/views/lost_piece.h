// What breaks off an obstacle with a layer: the parts of its drawing that stood for that layer, or
// for the last layer the body itself.
#pragma once

#include <vector>

#include "engine/assets.h"

namespace qv {

// Where a piece starts its flight, from the middle of its cell, in the drawing's units.
struct OffsetController {
  float offsetX = 0;
  float offsetY = 0;
};

struct LostPiece {
  struct Part {
    const Sprite* sprite;
    bool colored;
  };

  // Back to front. None for a decoration, or a code that has no view.
  std::vector<Part> parts;
  Rect bounds;              // in the drawing's units, from the middle of its frame
  OffsetController offset;  // the middle of the bounds
};

LostPiece FindLostPiece(int kind, int displayLevel);

}  // namespace qv
