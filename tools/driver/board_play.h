// Plays the board for a Driver, by the taps a player would make. Worlds, levels, rows and columns
// count from 0.
#pragma once

#include "board/board_controller.h"
#include "board/play.h"
#include "driver/driver.h"

namespace qv::BoardPlay {

// The level in progress.
inline Play& Current() { return BoardController::instance->play(); }

void OpenLevel(Driver& driver, int world, int level, int difficulty = DifficultyCode::Easy);

// Scrolls the strip to the first rack of that kind that has a bomb, and taps it.
void TapRack(Driver& driver, int bombType, int strength = 1);
Vec2 PointOfCell(int row, int col);
void TapCell(Driver& driver, int row, int col);

// Selects the rack unless it is selected, and taps the cell. A drop that lies there is picked up
// first, and a bomb on its way back to the rack is waited for.
void Launch(Driver& driver, int bombType, int strength, int row, int col);
void WaitForLanding(Driver& driver);
void Throw(Driver& driver, int bombType, int strength, int row, int col);

// Throws the moves of the solution that were left when the level was opened, and fails unless the
// last of them wins it.
void PlayToWin(Driver& driver);

}  // namespace qv::BoardPlay
