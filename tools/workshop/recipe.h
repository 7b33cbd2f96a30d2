// What the designer asks of a composed board: its outline, its length, its colours and symmetry,
// and who and what appears on it. README.md gives the notation.
#pragma once

#include <vector>

#include "workshop/arena.h"
#include "workshop/shelf.h"

namespace qv::workshop {

enum class Symmetry {
  None,
  Mirror,    // left to right
  Turn,      // by half a circle
  Quarters,  // left to right, and as far as can be top to bottom
};

struct Recipe {
  BoardId id;
  Arena arena;            // with the boss in it, on a boss level
  std::vector<int> bigs;  // for the composer to place, alone on the axis or in pairs
  int throws = 0;
  int strength = 3;  // of the strongest bomb
  std::vector<Color> colors;
  Symmetry symmetry = Symmetry::Mirror;
  bool swapped = false;  // the first two characters' colours trade places across the board
  bool loose = false;    // the board is symmetric but its solution is not
  std::vector<int> modifiers;
  bool combined = false;  // one bomb carries two of them; otherwise none does
  int hidden = 0;         // characters under plain obstacles
  bool timed = false;
  std::vector<int> cast;  // each kind wears two of the colours
  int deco = TileCode::Deco;
  int seed = 0;

  bool HasModifier(int type) const { return std::ranges::count(modifiers, type) > 0; }
};

}  // namespace qv::workshop
