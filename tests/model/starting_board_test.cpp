/*
 * Builds small levels from drawings and checks the board that MakeStartingBoard hands to the
 * player. Moves that are automatic on the chosen difficulty are played first, then the hints
 * already used are replayed, and the next hint left over is marked. The tests follow the tiles,
 * the supply of each bomb, the armed modifiers and the remaining hints through these steps.
 * Further tests cover automatic objects, the built-in first lessons, centring and the special
 * racks.
 */
#include "model/starting_board.h"

#include <gtest/gtest.h>

#include "model/boards.h"

namespace qv {
namespace {

using BombTypeCode::Double;
using BombTypeCode::Plain;
using BombTypeCode::Supply;
using DifficultyCode::Easy;
using DifficultyCode::Hard;
using DifficultyCode::Normal;

// In the top row, automatic on every difficulty up to `automaticUpTo`.
Hint Move(int type, int col, int automaticUpTo = 0) {
  Hint move(type, 1, 0, col, 1);
  // The thresholds rely on the difficulty codes rising from Easy to Hard: a move up to Normal sets
  // the first two flags, and the default 0 sets none.
  move.autoEasy = automaticUpTo >= Easy;
  move.autoNormal = automaticUpTo >= Normal;
  move.autoHard = automaticUpTo >= Hard;
  return move;
}

StartingBoard Start(const Level& level, int difficulty, int usedHints = 0) {
  return MakeStartingBoard(level,
                           {.level = 5, .difficulty = difficulty, .activeHintBombs = usedHints});
}

TEST(StartingBoard, EachDifficultyPlaysItsShareAndMarksTheNext) {
  // Walls keep the three pairs apart, so each move clears just the o beside it. Easy plays columns
  // 0 and 3, leaves one move and marks column 6. The moves take from the second bomb, whose first
  // number is 1 like theirs, so the first keeps its 7.
  Level level({Bomb(2, Plain, 7), Bomb(1, Plain, 3)}, DrawnBoard(". o # . o # . o"));
  level.hints = {Move(Plain, 0, Normal), Move(Plain, 3, Easy), Move(Plain, 6)};
  const struct {
    int difficulty;
    const char* board;
    int left, markedCol;
  } cases[] = {{Easy, ". . # . . # . o", 1, 6},
               {Normal, ". . # . o # . o", 2, 3},
               {Hard, ". o # . o # . o", 3, 0}};
  for (const auto& c : cases) {
    const StartingBoard start = Start(level, c.difficulty);
    EXPECT_EQ(start.boardMatrix, DrawnBoard(c.board));
    EXPECT_EQ(start.boardAmmo[0].supply, 7);
    EXPECT_EQ(start.boardAmmo[1].supply, c.left);
    EXPECT_EQ(std::ssize(start.hints), c.left);
    EXPECT_EQ(start.maxActiveHintBombs, c.left - 1);
    ASSERT_EQ(start.hintsForTiles.size(), 1u);
    EXPECT_EQ(start.hintsForTiles[0].col, c.markedCol);
  }
}

TEST(StartingBoard, ModifiersLastForOneBombAndOnlyReplayedOnesStayArmed) {
  Level level({Bomb(1, Plain, 5), Bomb(1, Supply, 2), Bomb(1, Double, 2)}, DrawnBoard(". ooo ooo"));
  level.hints = {Move(Supply, 0, Easy), Move(Double, 0, Easy), Move(Plain, 0, Easy),
                 Move(Plain, 0, Easy),  Move(Supply, 0, Easy), Move(Plain, 0),
                 Move(Double, 0)};

  // The first Plain is free through Supply and reaches columns 1 and 2 through Double; the second
  // has neither, costs one and reaches only column 1. That leaves o and oo, and a supply of 4. The
  // Supply armed by the last automatic move is dropped.
  const StartingBoard fresh = Start(level, Easy);
  EXPECT_EQ(fresh.boardMatrix, DrawnBoard(". o oo"));
  EXPECT_EQ(fresh.boardAmmo[0].supply, 4);
  EXPECT_EQ(fresh.boardAmmo[1].supply, 0);
  EXPECT_FALSE(fresh.modifiers.Any());

  // Asking for 99 replays just the two moves left. Plain costs one, from 4 to 3, so the Supply
  // armed before it did not carry over, and the final Double stays armed.
  const StartingBoard hinted = Start(level, Easy, 99);
  EXPECT_EQ(hinted.boardMatrix, DrawnBoard(". . oo"));
  EXPECT_EQ(hinted.boardAmmo[0].supply, 3);
  EXPECT_EQ(hinted.modifiers, Modifiers{.isDoubleBombUsed = true});
  EXPECT_TRUE(hinted.hints.empty());
  EXPECT_EQ(hinted.maxActiveHintBombs, 1);
}

TEST(StartingBoard, AutoObjectsSurroundTheMovesAndThenTheThemeApplies) {
  Level level({}, DrawnBoard(". . or rg oo ."));
  level.hints = {Move(Plain, 0, Easy)};
  level.autoObjects = {{AutoObjectCode::After, TileCode::Book, 0, 1, 5, 1},
                       {AutoObjectCode::Before, TileCode::Book, 0, 1, 1, 1},
                       {AutoObjectCode::Before, AutoObjectCode::Remove, 0, 3, 1, 1},
                       {AutoObjectCode::Before, AutoObjectCode::Remove, 0, 4, 1, 0, 1, 1},
                       {AutoObjectCode::After, TileCode::Wall, 0, 0, 0, 1},
                       {AutoObjectCode::After, AutoObjectCode::Remove, 0, 5, 0, 1}};
  // Column 3 loses its r, and removing from the empty column 5 changes nothing. In this world the
  // oo of column 4 turns into xx, while or stays.
  EXPECT_EQ(MakeStartingBoard(level, {.world = 1}).boardMatrix, DrawnBoard("# x or g xx ."));
}

TEST(StartingBoard, TheFirstLessonsMarkTheirBuiltInHints) {
  const Level level({}, BoardMatrix(5, 5));
  const StartingBoard start =
      MakeStartingBoard(level, {.level = 1, .difficulty = Hard, .firstLessonsDone = false});
  EXPECT_EQ(start.hints, std::vector(2, Hint(Plain, 1, 2, 2, 5)));
  // Both built-in hints are marked at once, where a level's own hints have only the next one
  // marked.
  EXPECT_EQ(start.hintsForTiles, start.hints);
  EXPECT_TRUE(MakeStartingBoard(level, {.level = 1, .difficulty = Hard}).hintsForTiles.empty());
}

TEST(StartingBoard, CentresWhatIsInsideTheWalls) {
  const auto size = [](const char* drawing) {
    const StartingBoard start = Start(Level({}, DrawnBoard(drawing)), Easy);
    return std::pair(start.centringWidth, start.centringHeight);
  };
  // The one open cell is in column 2 from the left and row 1 from the bottom. A width of 5 has its
  // middle at 2.5, the middle of that column, and a height of 3 has it at 1.5.
  EXPECT_EQ(size("# # # # / # # # # / # # . # / # # # #"), std::pair(5, 3));
  EXPECT_EQ(size("# # # # / # . # # / # # # # / # # # #"), std::pair(3, 5));
}

TEST(StartingBoard, EvenAFailedLevelHasItsSpecialRacks) {
  const StartingBoard start = MakeStartingBoard(
      Level(), {.stocks = {.undo = 1, .win = 2, .time = 3, .hint = 4, .surpriseEgg = 5}});
  // The racks have an order of their own, undo, time, hint, win and egg, so the win stock of 2
  // comes fourth.
  const std::vector<Bomb> racks{{1, 905, 1}, {1, 907, 3}, {1, 908, 4}, {1, 906, 2}, {1, 937, 5}};
  EXPECT_EQ(start.boardAmmo, racks);
  EXPECT_TRUE(start.hints.empty());
}

}  // namespace
}  // namespace qv
