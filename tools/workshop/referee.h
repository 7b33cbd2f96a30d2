// Plays a level's solution by the game's own rules, the way a player's taps would, and says what
// goes wrong. Nothing leaves the workshop without its approval.
#pragma once

#include <optional>
#include <string>

#include "workshop/shelf.h"

namespace qv::workshop {

// Bare floor that no big obstacle covers.
bool CanTap(const BoardMatrix& board, int row, int col);

// The board after a bomb thrown in play, where every cell under a big obstacle shows its layers and
// hits on any number of them strip one.
BoardMatrix LiveBombAt(const BoardMatrix& board, int row, int col, int strength, int bombType,
                       Modifiers modifiers);

// Nothing when, on each difficulty and after any number of hint bombs, the moves left clear the
// board with the last of them and (past the first world) empty the racks.
std::optional<std::string> FindSolutionFault(const Level& level, BoardId id);

// The moves that explode: a modifier is part of the throw it arms.
int CountThrows(const std::vector<Hint>& moves);

}  // namespace qv::workshop
