// A board in the making. The draft says which colour each cell may hold and which throws win;
// running those throws backwards over the empty arena piles up the layers they will remove.
#pragma once

#include <vector>

#include "workshop/recipe.h"

namespace qv::workshop {

// A recipe with its big obstacles placed and its symmetry worked out cell by cell.
struct Brief {
  const Recipe& recipe;
  Arena arena;
  int bosses = 0;  // the first of the arena's anchors
  std::array<int, kCells> twinCell{};
  std::array<Color, kColors> twinColor{};
  std::vector<int> paintable;  // uncovered floor whose twin is too
};

// A throw, and with `twinned` its image across the board as well.
struct Stroke {
  Throw shot;
  bool twinned = true;
  bool strikesBig = true;  // or leaves big obstacles of another colour as they are
};

struct Draft {
  std::array<Color, kCells> paint{};
  std::array<bool, kCells> lidded{};  // plain layers may go on top of the character here
  std::vector<Stroke> strokes;        // the last of the solution first
};

struct Step {
  Throw shot;
  int layers = 0;
  int farthest = 0;  // of its hits
  bool twinned = false;
  bool usesGhost = false;
  bool usesFly = false;
  bool hitsBoss = false;
};

struct Outcome {
  Stacks stacks{};
  Stacks easyStacks{};
  std::vector<Step> steps;  // the last of the solution first
  int easyThrows = 0;
  int normalThrows = 0;
};

// False when a throw's cell is taken, or it would hit nothing, or a stack would grow too tall.
bool Unwind(const Brief& brief, const Draft& draft, Outcome& outcome);

}  // namespace qv::workshop
