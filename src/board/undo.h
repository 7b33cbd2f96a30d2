// The undo history. Colour bombs and modifiers leave a snapshot when they land, and an undo bomb
// takes the newest one back.
#pragma once

#include <optional>
#include <vector>

#include "board/rack_shelf.h"
#include "board/tile_grid.h"

namespace qv {

class DroppedItemController;
class Play;

// Which tiles show follows from the matrix, so they need no record of their own.
struct StateData {
  AmmoRackController* previousRack = nullptr;
  MiniAmmoRackController* previousMiniRack = nullptr;
  int previousBombRow = 0;
  int previousBombCol = 0;
  Modifiers modifiers;                             // as they were before the throw
  std::optional<BoardMatrix> previousBoardMatrix;  // none for a modifier
  std::vector<DroppedItemController*> previousDroppedItems;
  bool bombCameBack = false;
};

// At a landing, before it spends the modifiers.
void RecordMove(Play& play, StateData snapshot);
// Does nothing when the history is empty.
void Undo(Play& play);

}  // namespace qv
