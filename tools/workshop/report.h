// Measures level files on hard and sums them up world by world: how long the solutions are, how
// often thoughtless play wins, and how many solutions a player could find by copying throws across
// the board.
#pragma once

#include <string>
#include <vector>

#include "workshop/shelf.h"

namespace qv::workshop {

struct Measure {
  BoardId id;
  int throws = 0;
  bool greedyWins = false;  // in any of several games, which break ties differently
  double randomWinShare = 0;
  bool timed = false;
  bool mirrored = false;  // see ComesInMirroredPairs
};

// Whether at least half the throws are answered by one of the same strength on the cell mirrored
// left to right, whatever its colour.
bool ComesInMirroredPairs(const std::vector<Hint>& moves, int cols);

Measure MeasureBoard(const Level& level, BoardId id);

// A Markdown table with a row for each world.
std::string Tabulate(const std::vector<Measure>& measures);

}  // namespace qv::workshop
