// Two players who do not think, to measure a board by: one always takes the biggest bite, the other
// any bite at all. A board that they can win is no puzzle.
#pragma once

#include "model/starting_board.h"
#include "workshop/dice.h"

namespace qv::workshop {

enum class Player { Greedy, Random };

// The greedy player spends a modifier only where it removes more, and otherwise breaks ties by
// chance. Both arm a supply modifier as soon as they have one.
int CountWins(const StartingBoard& start, Player player, int games, Dice& dice);

}  // namespace qv::workshop
