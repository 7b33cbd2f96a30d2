/*
 * Translates between what a designer types and what a level holds, with functions that keep no
 * state between calls. A cell goes from text to codes in GetValuesAsIntList and back in CellText,
 * and Spellable runs a whole board through both. A solution becomes racks in RacksOf, while
 * SolutionOf goes the other way for a level that has racks and hints but no solution. The names
 * come from the tables in name_tables.
 */
#include "editor/level_draft.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ranges>

#include "editor/name_tables.h"

namespace qv::LevelDraft {
namespace {

bool IsLayer(int code) { return TileCode::IsKind(Util::GetTileSuperType(code)); }

bool IsInsideRing(const BoardMatrix& board, int row, int col) {
  return row >= 1 && row < board.rows() - 1 && col >= 1 && col < board.cols() - 1;
}

// Goes row by row from the top, so the fault that FindPlacementFault keeps is the first in reading
// order.
void ForEachInnerCell(const BoardMatrix& board, auto visit) {
  for (int row = 1; row < board.rows() - 1; ++row) {
    for (int col = 1; col < board.cols() - 1; ++col) visit(row, col);
  }
}

// Marks the cells that the obstacle at (row, col) covers, and tells what is in its way.
const char* Claim(const BoardMatrix& board, int row, int col, std::vector<bool>& covered) {
  static constexpr char kOverlaps[] = "overlaps another obstacle";
  const CellStack& stack = board(row, col);
  const Util::Size size = Util::GetObstacleSize(stack.back());
  // An obstacle stands on its lower left cell; sizeX counts its rows and sizeY its columns. With
  // sizeX 2 and sizeY 3 at row 5, column 4, the far corner is row 4, column 6. This test has to
  // come before the loops below, which index `covered` with no check of their own.
  if (!IsInsideRing(board, row - size.sizeX + 1, col + size.sizeY - 1)) {
    return "sticks out of the board";
  }
  // The first code is the ground. The layers on it share one footprint, so their sizes must agree.
  for (const int layer : stack | std::views::drop(1)) {
    if (Util::GetObstacleSize(layer) != size) return kOverlaps;
  }
  for (int up = 0; up < size.sizeX; ++up) {
    for (int right = 0; right < size.sizeY; ++right) {
      // For a vector<bool>, `auto` gives a proxy and not a copy, so setting it marks `covered`
      // itself.
      auto cell = covered[(row - up) * board.cols() + col + right];
      if (cell) return kOverlaps;
      cell = true;
    }
  }
  return nullptr;
}

}  // namespace

bool IsLayerName(std::string_view name) {
  const std::optional<int> code = Const::constToInt(name);
  return code && IsLayer(*code);
}

std::string CellText(const CellStack& stack) {
  std::vector<std::string_view> names;
  for (const int code : stack) names.push_back(Const::intToConst(code));
  // A code with no name came back as an empty view, which would leave a stray comma in the text.
  std::erase(names, "");
  return fmt::format("{}", fmt::join(names, ","));
}

CellStack GetValuesAsIntList(std::string_view inputValues) {
  CellStack stack;
  for (const auto piece : std::views::split(inputValues, ',')) {
    const std::optional<int> code = Const::constToInt(UpperCase({piece.begin(), piece.end()}));
    // A ground counts only as the first code kept. "BOX,C" keeps BOX alone, and the floor is then
    // put beneath it.
    if (code && (IsLayer(*code) || (stack.empty() && TileCode::IsGround(*code)))) {
      stack.push_back(*code);
    }
  }
  if (stack.empty()) return {TileCode::Wall};
  if (!TileCode::IsGround(stack.front())) stack.insert(stack.begin(), TileCode::Floor);
  return stack;
}

BoardMatrix Spellable(const BoardMatrix& board) {
  // Starts as all wall, and only inner cells are filled in, so whatever `board` holds on its ring
  // is dropped.
  BoardMatrix spelt(board.rows(), board.cols(), {TileCode::Wall});
  ForEachInnerCell(board, [&](int row, int col) {
    spelt(row, col) = GetValuesAsIntList(CellText(board(row, col)));
  });
  return spelt;
}

std::optional<std::string> FindPlacementFault(const BoardMatrix& board) {
  std::vector<bool> covered(board.rows() * board.cols());
  std::optional<std::string> fault;
  ForEachInnerCell(board, [&](int row, int col) {
    // Once a fault is found the other cells are passed over, so the marks of a claim that broke
    // off halfway mislead nobody.
    if (fault || board.Layers(row, col) == 0) return;
    if (const char* what = Claim(board, row, col, covered)) {
      fault = fmt::format("{} at {} {}.", Const::intToConst(board.Top(row, col)),
                          CellName(row, col), what);
    }
  });
  return fault;
}

std::vector<SolutionCount> InitCountSolutions() {
  std::vector<SolutionCount> countSolutions;
  for (const RackName& rack : RackNames()) countSolutions.push_back({&rack});
  return countSolutions;
}

std::vector<Bomb> RacksOf(const std::vector<SolutionPair>& solution) {
  std::vector<SolutionCount> countSolutions = InitCountSolutions();
  for (const SolutionPair& entry : solution) {
    const auto found = std::ranges::find(countSolutions, entry.bomb,
                                         [](const SolutionCount& each) { return each.rack->name; });
    if (found != countSolutions.end()) ++found->count;
  }
  std::vector<Bomb> racks;
  // Goes by the shelf and not by the solution: R3, W1, R3 gives W1 with a supply of 1, then R3
  // with 2.
  for (const auto& [rack, count] : countSolutions) {
    if (count > 0) racks.emplace_back(rack->bomb).setSupply(count);
  }
  return racks;
}

std::vector<SolutionPair> SolutionOf(const Level& level) {
  if (!level.solution.empty()) return level.solution;
  std::map<std::string, int> bombsLeft;
  for (const Bomb& rack : level.bombs) {
    bombsLeft[std::string(RackNameOf(rack.bombtype, rack.strength))] += rack.supply;
  }
  // Bombs without a name were gathered under "". With that entry gone their count reads as 0, so
  // the loop below skips their hints too.
  bombsLeft.erase("");

  std::vector<SolutionPair> solution;
  for (const Hint& move : level.hints) {
    const std::string name(RackNameOf(move.bombType, move.bombStrength));
    // A hint beyond the supply is left out, or the solution would give the level more bombs than
    // its racks hold.
    if (bombsLeft[name] == 0) continue;
    --bombsLeft[name];
    const bool hasCell = IsInsideRing(level.GetBoard(), move.row, move.col);
    solution.push_back({name, hasCell ? CellName(move.row, move.col) : ""});
  }
  // Bombs that no hint used follow without a cell, so that RacksOf counts them. A supply of 2 for
  // R3 and one hint leave one such entry.
  for (const auto& [name, spares] : bombsLeft) solution.insert(solution.end(), spares, {name, ""});
  return solution;
}

std::optional<std::string> LevelSourceExport(const Level& level) {
  const BoardMatrix& board = level.GetBoard();
  // The bounds start inside out. A lone floor at row 3, column 5 turns them into rows 2 to 4 and
  // columns 4 to 6, its ring included. A board that is all wall leaves them as they are, with
  // bottom less than top.
  int top = board.rows(), bottom = -1, left = board.cols(), right = -1;
  ForEachInnerCell(board, [&](int row, int col) {
    if (board(row, col) == CellStack{TileCode::Wall}) return;
    top = std::min(top, row - 1);
    bottom = std::max(bottom, row + 1);
    left = std::min(left, col - 1);
    right = std::max(right, col + 1);
  });
  if (bottom < top) return std::nullopt;

  std::string text = "public static Level level_XX_XX = new Level(\nnew Bomb[] {\n";
  for (const Bomb& rack : level.bombs) {
    text += fmt::format("new Bomb({},{},{}),\n", rack.strength, Const::intToConst(rack.bombtype),
                        rack.supply);
  }
  text += fmt::format("}},\nnew List<int>[{},{}]\n{{\n", bottom - top + 1, right - left + 1);
  for (int row = top; row <= bottom; ++row) {
    std::vector<std::string> cells;
    for (int col = left; col <= right; ++col) {
      cells.push_back(fmt::format("new List<int>() {{{}}}", CellText(board(row, col))));
    }
    text += fmt::format("{{{}}}{}\n", fmt::join(cells, ","), row < bottom ? "," : "");
  }
  return text + "}\n);\n";
}

}  // namespace qv::LevelDraft
