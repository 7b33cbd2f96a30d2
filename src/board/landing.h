// What a thrown bomb does when it arrives: a colour bomb explodes, a special bomb does its trick,
// a modifier is only recorded. The last one down asks whether the level is over.
#pragma once

#include "board/undo.h"
#include "engine/routine.h"

namespace qv {

// The snapshot names the rack and the cell. The bomb counts as in flight from the routine's start.
Routine landBombOnTile(Play* play, StateData snapshot);

}  // namespace qv
