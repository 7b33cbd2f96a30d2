// The two ends of a Play: turning the selected (or the edited) level into a board with its racks,
// and settling up with the profile and the top bar when the board is left.
#pragma once

namespace qv {

class Play;

// A level that cannot be loaded leaves an empty board.
void InitBoard(Play& play);
void TearDownBoard(Play& play);
// Once a bomb has been thrown, the player pays a life for leaving or restarting the level.
bool LeavingCostsLife(const Play& play);

}  // namespace qv
