// Turns a level into what the player finds on entering it: the difficulty's automatic moves are
// played, the plain obstacles take the world's look, and hint bombs already paid for are replayed.
#pragma once

#include <vector>

#include "model/level.h"

namespace qv {

struct BoardSetup {
  int world = 0;
  int level = 0;
  int difficulty = DifficultyCode::Easy;
  int activeHintBombs = 0;  // already used on this level at this difficulty
  SpecialStocks stocks;
  bool firstLessonsDone = true;  // MessageFlag::FirstLessons
  bool themed = true;            // plain obstacles are redrawn as those of the level's world
};

struct StartingBoard {
  BoardMatrix boardMatrix;
  std::vector<Bomb> boardAmmo;
  std::vector<Hint> hints;          // left for hint bombs, the next one first
  std::vector<Hint> hintsForTiles;  // marked on the floor
  int maxActiveHintBombs = -1;
  Modifiers modifiers;  // armed by the last hints replayed
  // The size to centre by, which makes up for a second row or column of wall on one side.
  int centringWidth = 0;
  int centringHeight = 0;
};

// The first three levels of the game get their built-in hints here, after those of their files.
StartingBoard MakeStartingBoard(const Level& level, const BoardSetup& setup);

// The checked preference that counts the hint bombs used; `isBoss` while the boss is unbeaten.
std::string HintBombsKey(int world, int level, int difficulty, bool isBoss);

}  // namespace qv
