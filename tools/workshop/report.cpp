/*
 * Plays and measures boards on hard, then groups the measures into one table row per world.
 * MeasureBoard starts the level once and takes every figure from that start; Tabulate needs
 * nothing but the finished measures.
 */
#include "workshop/report.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "workshop/players.h"
#include "workshop/referee.h"

namespace qv::workshop {
namespace {

constexpr int kGreedyGames = 20;
// One win in 300 games is 0.33%, the finest step that a board's share can show.
constexpr int kRandomGames = 300;
constexpr std::uint32_t kSeed = 0x5eed'cafe;  // none that the composer chose boards with

}  // namespace

bool ComesInMirroredPairs(const std::vector<Hint>& moves, int cols) {
  std::vector<const Hint*> throws;
  for (const Hint& move : moves) {
    if (BombTypeCode::IsColorBomb(move.bombType)) throws.push_back(&move);
  }
  // On 9 columns, column 2 is answered from column 6. Column 4 is its own mirror image and counts
  // as unanswered.
  const auto answered = [&](const Hint* shot) {
    const int twinCol = cols - 1 - shot->col;
    return twinCol != shot->col && std::ranges::any_of(throws, [&](const Hint* other) {
             return other->row == shot->row && other->col == twinCol &&
                    other->bombStrength == shot->bombStrength;
           });
  };
  // Of five throws three must be answered, since twice two is less than five. A solution without
  // throws is not mirrored.
  return !throws.empty() && 2 * std::ranges::count_if(throws, answered) >= std::ssize(throws);
}

Measure MeasureBoard(const Level& level, BoardId id) {
  const StartingBoard start = Start(level, id, DifficultyCode::Hard);
  // Both players draw from these dice, and the braces below are evaluated in order, so moving or
  // resizing the greedy games changes the random share.
  Dice dice(kSeed);
  return {
      .id = id,
      .throws = CountThrows(start.hints),
      .greedyWins = CountWins(start, Player::Greedy, kGreedyGames, dice) > 0,
      .randomWinShare = CountWins(start, Player::Random, kRandomGames, dice) / double{kRandomGames},
      .timed = level.hasLimitedTime(),
      .mirrored = ComesInMirroredPairs(start.hints, start.boardMatrix.cols())};
}

std::string Tabulate(const std::vector<Measure>& measures) {
  std::map<int, std::vector<Measure>> worlds;
  for (const Measure& measure : measures) worlds[measure.id.world].push_back(measure);

  std::string table =
      "| World | Boards | Throws min/mean/max | Greedy wins | Random wins | Timed | Mirrored |\n"
      "|---|---|---|---|---|---|---|\n";
  for (const auto& [world, boards] : worlds) {
    // Averages a member over the world's boards; a bool counts as 0 or 1, which makes its mean a
    // share. A world enters the map with its first board, so the divisor is at least 1.
    const auto mean = [&](auto field) {
      double sum = 0;
      for (const Measure& board : boards) sum += board.*field;
      return sum / static_cast<double>(boards.size());
    };
    const auto [shortest, longest] = std::ranges::minmax(boards, {}, &Measure::throws);
    table += fmt::format(
        "| {} | {} | {} / {:.1f} / {} | {:.1f}% | {:.2f}% | {} | {} |\n", world + 1, boards.size(),
        shortest.throws, mean(&Measure::throws), longest.throws, 100 * mean(&Measure::greedyWins),
        100 * mean(&Measure::randomWinShare), std::ranges::count_if(boards, &Measure::timed),
        std::ranges::count_if(boards, &Measure::mirrored));
  }
  return table;
}

}  // namespace qv::workshop
