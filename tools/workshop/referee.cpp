/*
 * Replays a level's stored moves on a copy of its starting board and reports the first rule they
 * break. FindSolutionFault starts the level afresh for each difficulty and number of hint bombs
 * and passes the result to PlayOut, which checks the cell, spends a bomb from its rack and lets
 * LiveBombAt explode it. A modifier does not explode: it stays armed in the game's state until the
 * next throw uses it up.
 */
#include "workshop/referee.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/explosion.h"

namespace qv::workshop {
namespace {

// The anchor is the lowest row and leftmost column: at x 5, y 2 with sizeX 2 and sizeY 3, the
// footprint is rows 4 to 5 and columns 2 to 4.
void ForFootprint(const AutoTile& big, auto visit) {
  for (int row = big.x - big.sizeX + 1; row <= big.x; ++row) {
    for (int col = big.y; col < big.y + big.sizeY; ++col) visit(row, col);
  }
}

// Takes the game by value, so spending its racks and board leaves the caller's untouched. Null
// means no fault.
const char* PlayOut(StartingBoard game, bool mayLeaveBombs) {
  BoardMatrix& board = game.boardMatrix;
  for (const Hint& move : game.hints) {
    if (Util::CountBoardObstacles(board) == 0) return "the board is clear before the last move";
    if (!CanTap(board, move.row, move.col)) return "a move lands on a cell that is not free";
    const auto rack = std::ranges::find_if(game.boardAmmo, [&](const Bomb& bomb) {
      return bomb.bombtype == move.bombType && bomb.strength == move.bombStrength;
    });
    if (rack == game.boardAmmo.end() || rack->supply < 1) return "a move has no bomb";

    --rack->supply;
    if (BombTypeCode::IsModifier(move.bombType)) {
      if (game.modifiers.Has(move.bombType)) return "a modifier is armed twice";
      game.modifiers.Set(move.bombType);
      continue;
    }
    BoardMatrix after =
        LiveBombAt(board, move.row, move.col, move.bombStrength, move.bombType, game.modifiers);
    if (after == board) return "a bomb hits nothing";
    board = std::move(after);
    // The refund depends on the modifiers that armed this throw, so it must come before they are
    // reset.
    if (game.modifiers.isSupplyBombUsed) ++rack->supply;
    game.modifiers = {};
  }
  if (game.hints.empty()) return "there is no move to make";
  if (Util::CountBoardObstacles(board) > 0) return "the last move leaves obstacles";
  const bool bombsLeft = std::ranges::any_of(game.boardAmmo, &Bomb::supply);
  return bombsLeft && !mayLeaveBombs ? "bombs are left over" : nullptr;
}

}  // namespace

bool CanTap(const BoardMatrix& board, int row, int col) {
  // Contains goes first to keep IsFree within the board. The free test alone would accept the bare
  // floor under a big obstacle, whose stack is stored at its anchor.
  return board.Contains(row, col) && board.IsFree(row, col) &&
         std::ranges::none_of(Util::FindAutoTiles(board),
                              [&](const AutoTile& big) { return big.Covers(row, col); });
}

BoardMatrix LiveBombAt(const BoardMatrix& board, int row, int col, int strength, int bombType,
                       Modifiers modifiers) {
  const std::vector<AutoTile> bigs = Util::FindAutoTiles(board);
  BoardMatrix spread = board;
  for (const AutoTile& big : bigs) {
    ForFootprint(big, [&](int r, int c) { spread(r, c) = board(big.x, big.y); });
  }
  BoardMatrix after = Util::BombAt(spread, row, col, strength, bombType, modifiers);
  Util::ClearMarkers(after, spread);
  for (const AutoTile& big : bigs) {
    bool hit = false;
    // Each cell is compared before it is restored. Afterwards the anchor has its full stack again,
    // so three cells hit still cost one layer.
    ForFootprint(big, [&](int r, int c) {
      hit |= after(r, c) != spread(r, c);
      after(r, c) = board(r, c);
    });
    if (hit) after(big.x, big.y).pop_back();
  }
  return after;
}

std::optional<std::string> FindSolutionFault(const Level& level, BoardId id) {
  for (const int difficulty : DifficultyCode::All) {
    // The maximum is read from a start without hint bombs; a negative one still leaves that start
    // to be played.
    const int most = std::max(0, Start(level, id, difficulty).maxActiveHintBombs);
    for (int hintBombs = 0; hintBombs <= most; ++hintBombs) {
      if (const char* fault = PlayOut(Start(level, id, difficulty, hintBombs), id.world == 0)) {
        return fmt::format("{} (difficulty {}, {} hint bombs)", fault, difficulty, hintBombs);
      }
    }
  }
  return std::nullopt;
}

int CountThrows(const std::vector<Hint>& moves) {
  return static_cast<int>(std::ranges::count_if(moves, BombTypeCode::IsColorBomb, &Hint::bombType));
}

}  // namespace qv::workshop
