// The editor's rules, with no screen in sight: between a cell and its text, between a solution and
// its racks, what may stand where, and a level as source text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/name_tables.h"
#include "model/level.h"

namespace qv::LevelDraft {

inline constexpr int kMostRacks = 18;

// Whether a name stands for an obstacle or a decoration.
bool IsLayerName(std::string_view name);
// The names of a cell's codes, ground first, with commas between. A code with no name is skipped.
std::string CellText(const CellStack& stack);
// Unknown names are skipped. Nothing at all is a wall, and layers with no ground get a floor.
CellStack GetValuesAsIntList(std::string_view inputValues);
// The board as far as it can be spelt, inside an unbroken ring of walls.
BoardMatrix Spellable(const BoardMatrix& board);

// What is wrong with the big obstacles, in words for the designer.
std::optional<std::string> FindPlacementFault(const BoardMatrix& board);

struct SolutionCount {
  const RackName* rack;
  int count = 0;
};
// Every rack name with the count 0, in the order of the shelf.
std::vector<SolutionCount> InitCountSolutions();
// A rack for each name in the solution, holding a bomb for each entry.
std::vector<Bomb> RacksOf(const std::vector<SolutionPair>& solution);
// The level's own solution. A level that has none gets one that gives it the racks it has, in the
// order and on the cells of its hints.
std::vector<SolutionPair> SolutionOf(const Level& level);

// The board is cropped to its content and a ring of walls. Nothing, when it is all wall.
std::optional<std::string> LevelSourceExport(const Level& level);

}  // namespace qv::LevelDraft
