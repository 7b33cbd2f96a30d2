// A board with its solution, as drawn or composed, and the way it becomes a level file: the racks,
// the hints, and the opening moves that the easier difficulties play for the player.
#pragma once

#include <vector>

#include "workshop/arena.h"
#include "workshop/shelf.h"

namespace qv::workshop {

struct Puzzle {
  BoardId id;
  Position start;
  std::vector<Throw> throws;
  // How many of the last throws are left to the player.
  int easyThrows = 0;
  int normalThrows = 0;
  std::vector<Throw> spares;  // bombs to forgive a mistake with
  int seconds = 0;
  std::array<int, kColors> cast{};  // the one-cell character that wears each colour
  int deco = TileCode::Deco;
};

Level ToLevel(const Puzzle& puzzle);

}  // namespace qv::workshop
