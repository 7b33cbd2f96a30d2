// Getting about on the world map and the level maps, by taps. Worlds and levels count from 0.
#pragma once

#include "driver/driver.h"

namespace qv::MapPlay {

// What there is to tap on the map that is on show.
Object& WorldPlace(Driver& driver, int world);
Object& LevelButton(Driver& driver, int level);

// From the title screen or the world map, as far as that world's level map.
void TravelToWorld(Driver& driver, int world);
// From a level map, as far as the board.
void OpenLevel(Driver& driver, int level);

// A profile edit: all before that level has been won, on each difficulty in turn, and it is open
// and selected. What comes after it is locked. Message flags are left alone.
void AdvanceTo(Profile& profile, int world, int level);

}  // namespace qv::MapPlay
