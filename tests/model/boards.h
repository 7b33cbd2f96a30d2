// Boards drawn as text, so that a test shows what it is about.
#pragma once

#include <fmt/ranges.h>

#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "model/board_matrix.h"

namespace qv {

// Rows are parted by "/" and cells by spaces. A cell is its stack from the bottom, a letter a code,
// and stands on floor unless it begins with a ground.
inline BoardMatrix DrawnBoard(const std::string& drawing) {
  using namespace TileCode;
  const std::map<char, int> legend{{'.', Floor},
                                   {'#', Wall},
                                   {'~', FlyOnlyFloor},
                                   {'*', Crossed},
                                   {'^', FlownOver},
                                   {'o', Book},
                                   {'x', Box},
                                   {'d', DecoPark},
                                   {'A', Antenna},
                                   {'r', Colored(Snail, BombTypeCode::Red)},
                                   {'g', Colored(Snail, BombTypeCode::Green)},
                                   {'R', Colored(Shield, BombTypeCode::Red)},
                                   {'G', Colored(Shield, BombTypeCode::Green)},
                                   {'V', Colored(ThreeEyedVase, BombTypeCode::Red)}};
  std::vector<CellStack> cells;
  int rows = 1;
  std::istringstream words(drawing);
  for (std::string word; words >> word;) {
    if (word == "/") {
      ++rows;
      continue;
    }
    CellStack& cell = cells.emplace_back();
    if (legend.at(word[0]) > Crossed) cell.push_back(Floor);
    for (const char letter : word) cell.push_back(legend.at(letter));
  }
  BoardMatrix board(rows, static_cast<int>(cells.size()) / rows);
  std::ranges::copy(cells, board.begin());
  return board;
}

inline void PrintTo(const BoardMatrix& board, std::ostream* out) {
  *out << fmt::format("{}", fmt::join(board, " "));
}

}  // namespace qv
