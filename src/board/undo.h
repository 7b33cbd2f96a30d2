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

// Which tiles show, and which floors take taps, follows from the matrix, so they need no record of
// their own.
struct StateData {
  AmmoRackController* previousRack = nullptr;
  MiniAmmoRackController* previousMiniRack = nullptr;
  // The target cell, and where its tile stood in the world: the bomb comes back from there.
  float previousBombX = 0;
  float previousBombY = 0;
  int previousBombRow = 0;
  int previousBombCol = 0;
  Modifiers modifiers;                             // as they were before the throw
  std::optional<BoardMatrix> previousBoardMatrix;  // none for a modifier
  std::vector<DroppedItemController*> previousDroppedItems;
  bool bombCameBack = false;

  Coords cell() const { return {previousBombRow, previousBombCol}; }
  Vec2 position() const { return {previousBombX, previousBombY}; }
};

// At a landing, before it spends the modifiers.
void RecordMove(Play& play, StateData snapshot);
// Does nothing when the history is empty.
void Undo(Play& play);

}  // namespace qv
