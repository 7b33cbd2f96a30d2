/*
 * Builds the board, ammunition and hints for entering a level, starting from copies so that the
 * level itself stays unchanged. The level's hints and the built-in ones form one list of moves:
 * those automatic on the difficulty are played at once, and the rest wait as hints. Objects are
 * changed before and after these moves, then the theme is applied, and finally the hint bombs
 * already used are replayed from the front of the waiting hints. Play and TakeBomb work on the
 * same StartingBoard, whose modifiers carry over from one move to the next, so the order of moves
 * matters.
 */
#include "model/starting_board.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/explosion.h"

namespace qv {
namespace {

// Only levels 0 to 2 of world 0 have any. Level 1 lists the same hint twice, which counts as two
// separate moves.
std::vector<Hint> BuiltInHints(const BoardSetup& setup) {
  if (setup.world != 0) return {};
  const Hint middleOfFive(BombTypeCode::Plain, 1, 2, 2, 5);
  switch (setup.level) {
    case 0:
      return {middleOfFive};
    case 1:
      return {middleOfFive, middleOfFive};
    case 2:
      return {Hint(BombTypeCode::Plain, 3, 4, 4, 7)};
    default:
      return {};
  }
}

// The floor shows the moves that the next easier difficulty would have played for the player.
bool IsMarkedOnFloor(const Hint& hint, int difficulty) {
  // A modifier is armed rather than aimed at a cell, as Play shows, so it has no place on the
  // floor.
  if (BombTypeCode::IsModifier(hint.bombType)) return false;
  switch (difficulty) {
    // Easy has no easier difficulty to compare with, so it marks each bomb that has autoEasy 0. A
    // hint with autoEasy 1 and autoNormal 0 is marked on Normal alone.
    case DifficultyCode::Easy:
      return hint.autoEasy == 0;
    case DifficultyCode::Normal:
      return hint.autoEasy != 0 && hint.autoNormal == 0;
    case DifficultyCode::Hard:
      return hint.autoNormal != 0 && hint.autoHard == 0;
    default:
      return false;
  }
}

// Changes are applied in list order, so a layer number refers to the stack as earlier changes left
// it.
void ApplyAutoObjects(BoardMatrix& board, const Level& level, int difficulty, int when) {
  for (const AutoObject& change : level.autoObjects) {
    if (change.autoObjectBeforeOrAfter != when || !change.AppliesOn(difficulty)) continue;
    if (!board.Contains(change.autoObjectRow, change.autoObjectCol)) continue;
    CellStack& cell = board(change.autoObjectRow, change.autoObjectCol);
    // A negative layer becomes a huge index here: a removal is then skipped, and any other type
    // goes on top.
    const auto layer = static_cast<std::size_t>(change.autoObjectZ);
    if (change.autoObjectType == AutoObjectCode::Remove) {
      // The rules count on every cell holding something.
      if (layer < cell.size() && cell.size() > 1) cell.erase(cell.begin() + layer);
    } else if (layer < cell.size()) {
      cell[layer] = change.autoObjectType;
    } else {
      // A layer past the top adds just one entry, however far past it is: layer 5 on a stack of
      // two lands at index 2.
      cell.push_back(change.autoObjectType);
    }
  }
}

// Modifiers are matched by type alone, other bombs by type and strength. When no rack entry
// matches, nothing is taken.
void TakeBomb(StartingBoard& start, const Hint& move) {
  const bool isModifier = BombTypeCode::IsModifier(move.bombType);
  const auto rack = std::ranges::find_if(start.boardAmmo, [&](const Bomb& bomb) {
    return bomb.bombtype == move.bombType && (isModifier || bomb.strength == move.bombStrength);
  });
  if (rack == start.boardAmmo.end()) return;
  // An armed supply bomb pays for this throw, so the flag is spent instead of the stock. The
  // modifier that set the flag has already cost one of its own supply.
  if (!isModifier && start.modifiers.isSupplyBombUsed) {
    start.modifiers.isSupplyBombUsed = false;
  } else {
    --rack->supply;
  }
}

void Play(StartingBoard& start, const Hint& move, std::vector<AutoTile>& tiles, bool onlyTop) {
  if (BombTypeCode::IsModifier(move.bombType)) {
    start.modifiers.Set(move.bombType);
  } else {
    start.boardMatrix = Util::BombAtAuto(start.boardMatrix, move.row, move.col, move.bombStrength,
                                         move.bombType, start.modifiers, tiles, onlyTop);
    // A throw uses up the armed modifiers, but the supply flag must outlast this reset because
    // TakeBomb reads and clears it next.
    start.modifiers = {.isSupplyBombUsed = start.modifiers.isSupplyBombUsed};
  }
  TakeBomb(start, move);
}

void ApplyTheme(BoardMatrix& board, int baseObstacle) {
  const auto isColored = [](int code) { return Util::GetTileColor(code) != TileCode::NoColor; };
  for (CellStack& cell : board) {
    // One coloured tile anywhere in the stack keeps the whole cell as it is, plain obstacles
    // included.
    if (std::ranges::none_of(cell, isColored))
      std::ranges::replace_if(cell, TileCode::IsBaseObstacle, baseObstacle);
  }
}

// Whether the line of cells from (row, col) to the far edge is all wall.
bool IsWallLine(const BoardMatrix& board, int row, int col, Direction step) {
  // Without this test a line that starts off the board would skip the loop and count as wall.
  if (!board.Contains(row, col)) return false;
  // Here dx steps through rows and dy through columns, so {1, 0} runs down a column.
  for (; board.Contains(row, col); row += step.dx, col += step.dy) {
    if (board.Ground(row, col) != TileCode::Wall) return false;
  }
  return true;
}

void Centre(StartingBoard& start) {
  const BoardMatrix& board = start.boardMatrix;
  const auto wallColumn = [&](int col) { return IsWallLine(board, 0, col, {1, 0}) ? 1 : 0; };
  const auto wallRow = [&](int row) { return IsWallLine(board, row, 0, {0, 1}) ? 1 : 0; };
  // With 10 columns, wall all along column 1 gives 11, along column 8 gives 9, and along both
  // gives 10 again. The height below uses the opposite signs.
  start.centringWidth = board.cols() + wallColumn(1) - wallColumn(board.cols() - 2);
  start.centringHeight = board.rows() - wallRow(1) + wallRow(board.rows() - 2);
}

}  // namespace

StartingBoard MakeStartingBoard(const Level& level, const BoardSetup& setup) {
  StartingBoard start{.boardMatrix = Util::CopyBoardMatrix(level.GetBoard()),
                      .boardAmmo = Util::CopyBombArrayInit(level, setup.stocks)};

  std::vector<Hint> builtIn = BuiltInHints(setup);
  // Only the built-in hints are checked against the board; the level's own hints are taken as they
  // are.
  std::erase_if(builtIn,
                [&](const Hint& hint) { return !start.boardMatrix.Contains(hint.row, hint.col); });
  std::vector<Hint> moves = level.hints;
  moves.insert(moves.end(), builtIn.begin(), builtIn.end());

  // These changes must come before FindAutoTiles, which has to see the board that the moves will
  // be played on.
  ApplyAutoObjects(start.boardMatrix, level, setup.difficulty, AutoObjectCode::Before);
  std::vector<AutoTile> tiles = Util::FindAutoTiles(start.boardMatrix);
  for (const Hint& move : moves) {
    if (move.IsAutomaticOn(setup.difficulty)) {
      Play(start, move, tiles, /*onlyTop=*/false);
    } else {
      start.hints.push_back(move);
    }
    // Marking does not depend on whether the move was played or kept, so a waiting hint can be in
    // both lists.
    if (IsMarkedOnFloor(move, setup.difficulty)) start.hintsForTiles.push_back(move);
  }
  if (!builtIn.empty() && !setup.firstLessonsDone) start.hintsForTiles = builtIn;
  // Counted before the replay below removes hints, so it does not shrink as hint bombs are used:
  // three waiting hints give 2, none gives -1.
  start.maxActiveHintBombs = static_cast<int>(start.hints.size()) - 1;
  ApplyAutoObjects(start.boardMatrix, level, setup.difficulty, AutoObjectCode::After);
  // Comes after the last object changes so that plain obstacles they add get the theme too.
  if (setup.themed) ApplyTheme(start.boardMatrix, Util::GetBaseObstacle(setup.world, setup.level));

  // Modifiers left armed by the automatic moves must not act on the replayed hints.
  start.modifiers = {};
  // A modifier hint uses up one count like any other, and a count larger than the list stops when
  // the hints run out.
  for (int used = 0; used < setup.activeHintBombs && !start.hints.empty(); ++used) {
    tiles = Util::FindAutoTiles(start.boardMatrix);
    Play(start, start.hints.front(), tiles, /*onlyTop=*/true);
    start.hints.erase(start.hints.begin());
  }

  Centre(start);
  return start;
}

// The difficulty comes first: world 2, level 5, difficulty 1 with a boss gives "1_2_5_boss".
std::string HintBombsKey(int world, int level, int difficulty, bool isBoss) {
  return fmt::format("{}_{}_{}{}", difficulty, world, level, isBoss ? "_boss" : "");
}

}  // namespace qv
