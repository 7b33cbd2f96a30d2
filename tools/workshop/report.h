// Measures level files on hard and sums them up world by world: how long the solutions are, and how
// often thoughtless play wins.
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
};

Measure MeasureBoard(const Level& level, BoardId id);

// A Markdown table with a row for each world.
std::string Tabulate(const std::vector<Measure>& measures);

}  // namespace qv::workshop
