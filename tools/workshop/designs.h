// Reads the text files of designs/: the boards drawn by hand, the outlines, and the recipes for the
// rest. README.md gives the notation.
#pragma once

#include <map>
#include <string>

#include "workshop/puzzle.h"
#include "workshop/recipe.h"

namespace qv::workshop {

struct Designs {
  std::map<BoardId, Puzzle> drawn;
  std::map<BoardId, Recipe> recipes;
};

// Throws std::runtime_error, naming the file and line of a mistake.
Designs ReadDesigns(const std::string& folder);

}  // namespace qv::workshop
