// The folder of level files: which boards the game has, what their files are called, and how they
// are read and written.
#pragma once

#include <string>
#include <vector>

#include "model/starting_board.h"

namespace qv::workshop {

// World and level count from 0, as in the game.
struct BoardId {
  int world = 0;
  int level = 0;
  bool afterBoss = false;

  // "w01l21a"
  std::string Name() const;
  auto operator<=>(const BoardId&) const = default;
};

// In the order of play, each boss followed by the board that replaces it.
std::vector<BoardId> AllBoards();

// These throw std::runtime_error.
std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);
Level LoadBoard(const std::string& folder, BoardId id);
void SaveBoard(const std::string& folder, BoardId id, const Level& level);

// What the player finds on entering.
StartingBoard Start(const Level& level, BoardId id, int difficulty, int hintBombs = 0);

}  // namespace qv::workshop
