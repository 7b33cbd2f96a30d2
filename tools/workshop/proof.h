// Proves that a modifier is needed. It makes the board easier than it is (nothing stands in a
// bomb's way, any floor cell can be thrown at) and shows that some colour still cannot be cleared.
#pragma once

#include "model/starting_board.h"

namespace qv::workshop {

// True when no play wins without a modifier of that type. False means only that it was not proved.
bool IsProvedNeeded(const StartingBoard& start, int modifier);

// The same for every modifier left in the racks.
bool AreModifiersProvedNeeded(const StartingBoard& start);

}  // namespace qv::workshop
