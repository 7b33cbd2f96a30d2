// Selecting a rack and throwing its bomb. A throw that the rules refuse is lost, with a sound; one
// that they accept is in the air for kFlightTime and then lands.
#pragma once

#include "board/tile_grid.h"
#include "engine/routine.h"

namespace qv {

class Play;

inline constexpr Seconds kFlightTime{0.7f};

// Deselects the rack if it is the selected one.
void setActiveAmmoRack(Play& play, int index);
void launchBomb(Play& play, Coords cell, bool fromHint);

}  // namespace qv
