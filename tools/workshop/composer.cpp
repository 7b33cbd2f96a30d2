/*
 * Makes a level by trial. Each attempt builds a Brief with the big obstacles placed and each
 * cell's twin worked out, anneals a board for it, and judges the result. One without faults and
 * cheaper than the best so far becomes a Puzzle, then a Level, and must get past Objection. A
 * single Dice runs through all of it, so adding, dropping or reordering any draw changes the level
 * that a seed gives.
 */
#include "workshop/composer.h"

#include <fmt/core.h>

#include <numeric>
#include <optional>
#include <stdexcept>

#include "workshop/annealer.h"
#include "workshop/players.h"
#include "workshop/proof.h"
#include "workshop/puzzle.h"
#include "workshop/referee.h"
#include "workshop/taste.h"

namespace qv::workshop {
namespace {

constexpr int kLeastAttempts = 12;
constexpr int kMostAttempts = 120;
constexpr int kGreedyGames = 40;
constexpr int kRandomGames = 100;

constexpr int kLargestInPairs = 6;  // cells of a footprint

// Time to take the board in, and then to think about each throw.
constexpr int kSecondsToLook = 30;
constexpr int kSecondsPerThrow = 20;

int TwinOf(const Recipe& recipe, int cell) {
  if (recipe.symmetry == Symmetry::None) return cell;
  const int row =
      recipe.symmetry == Symmetry::Turn ? recipe.arena.rows - 1 - RowOf(cell) : RowOf(cell);
  // On a 9 by 9 arena, row 2, column 3 has its twin at row 2, column 5, or at row 6, column 5
  // under Turn.
  return CellAt(row, recipe.arena.cols - 1 - ColOf(cell));
}

std::vector<Color> CharacterColors(const Recipe& recipe) {
  std::vector<Color> colors = recipe.colors;
  // The rest keep the recipe's order, which decides both the swapped pair and who shares a cast.
  std::erase(colors, kPlain);
  return colors;
}

// Once if it is its own image across the board, or else twice.
void PlaceSymmetrically(const Recipe& recipe, Arena& arena, int kind, Dice& dice) {
  const Util::Size size = Util::GetObstacleSize(kind);
  const bool mayPair = size.sizeX * size.sizeY <= kLargestInPairs;
  std::vector<Arena> choices;
  for (const int anchor : arena.floor) {
    Arena choice = arena;
    if (!choice.PlaceBig(anchor, kind)) continue;
    const int near = TwinOf(recipe, anchor);
    const int far = TwinOf(recipe, anchor + CellAt(1 - size.sizeX, size.sizeY - 1));
    // An anchor is the lowest, leftmost cell, but reflection may turn another corner into that
    // one. So two opposite corners are reflected and the lowest row and leftmost column taken.
    // With 9 columns mirrored, a 2x2 at row 4, column 1 gives corners at columns 7 and 6, so the
    // twin's anchor is row 4, column 6.
    const int twin = CellAt(std::max(RowOf(near), RowOf(far)), std::min(ColOf(near), ColOf(far)));
    // The first copy is already in `choice`, so a twin that overlaps it is refused.
    if (twin == anchor || (mayPair && choice.PlaceBig(twin, kind))) choices.push_back(choice);
  }
  if (choices.empty()) throw std::runtime_error("a big obstacle does not fit the outline");
  arena = dice.Pick(choices);
}

Brief MakeBrief(const Recipe& recipe, Dice& dice) {
  // The anchors are counted before the recipe's own big obstacles join those of the outline.
  Brief brief{recipe, recipe.arena, static_cast<int>(recipe.arena.anchors.size())};
  for (const int kind : recipe.bigs) PlaceSymmetrically(recipe, brief.arena, kind, dice);

  const Arena& arena = brief.arena;
  for (const int cell : arena.floor) {
    const int twin = brief.twinCell[cell] = TwinOf(recipe, cell);
    if (arena.terrain[twin] != Terrain::Floor)
      throw std::runtime_error("the outline lacks the symmetry");
    // Both twins must be free of big obstacles, since painting one paints the other.
    if (!arena.bigKind[cell] && !arena.bigKind[twin]) brief.paintable.push_back(cell);
  }
  // At first each colour is its own twin.
  std::iota(brief.twinColor.begin(), brief.twinColor.end(), kBare);
  if (const std::vector<Color> colors = CharacterColors(recipe); recipe.swapped) {
    // Only the first two character colours trade places; with fewer than two, at() throws.
    std::swap(brief.twinColor[colors.at(0)], brief.twinColor[colors.at(1)]);
  }
  return brief;
}

// Has a bomb that the player throws on every difficulty come back, to be thrown again later.
bool AddSupply(Puzzle& puzzle, Dice& dice) {
  std::vector<Throw*> choices;
  // Counts from the end, because easier games start later in the solution: with 6 throws and
  // easyThrows 3, only the last three are looked at.
  for (auto shot = puzzle.throws.end() - puzzle.easyThrows; shot != puzzle.throws.end(); ++shot) {
    const bool neededAgain = std::any_of(shot + 1, puzzle.throws.end(), [&](const Throw& later) {
      return later.color == shot->color && later.strength == shot->strength;
    });
    // A throw that already has a modifier is left alone.
    if (neededAgain && !shot->modifiers.Any()) choices.push_back(&*shot);
  }
  if (choices.empty()) return false;
  dice.Pick(choices)->modifiers.isSupplyBombUsed = true;
  return true;
}

Puzzle ToPuzzle(const Brief& brief, const Outcome& outcome) {
  const Recipe& recipe = brief.recipe;
  Puzzle puzzle{.id = recipe.id,
                .start = {brief.arena, outcome.stacks},
                .easyThrows = outcome.easyThrows,
                .normalThrows = outcome.normalThrows,
                .deco = recipe.deco};
  // The steps were found from the end of the game backwards, so the last of them is thrown first.
  for (auto step = outcome.steps.rbegin(); step != outcome.steps.rend(); ++step)
    puzzle.throws.push_back(step->shot);
  // For 5 throws: 30 + 5 * 20 = 130 seconds.
  if (recipe.timed) puzzle.seconds = kSecondsToLook + kSecondsPerThrow * recipe.throws;
  std::size_t dressed = 0;
  for (const Color color : CharacterColors(recipe))
    puzzle.cast[color] = recipe.cast[dressed++ / 2 % recipe.cast.size()];
  return puzzle;
}

// Why the level will not do, or null.
const char* Objection(const Level& level, BoardId id, Dice& dice) {
  const StartingBoard hard = Start(level, id, DifficultyCode::Hard);
  // A single win in the sample is enough to reject the level.
  if (CountWins(hard, Player::Greedy, kGreedyGames, dice) > 0) return "greedy play wins";
  if (FindSolutionFault(level, id)) return "hint bombs spoil the solution";
  // Each difficulty has a starting board of its own, so the proof is asked for on all of them.
  for (const int difficulty : DifficultyCode::All) {
    if (!AreModifiersProvedNeeded(Start(level, id, difficulty))) return "a modifier may be idle";
  }
  if (CountWins(hard, Player::Random, kRandomGames, dice) > 0) return "random play wins";
  return nullptr;
}

}  // namespace

Level Compose(const Recipe& recipe) {
  const BoardId id = recipe.id;
  // Packs seed, world, level and the boss flag like digits, so boards differ while world and level
  // stay under 100. Seed 7, world 3, level 12 gives 140624, or 140625 after the boss.
  Dice dice(((recipe.seed * 100 + id.world) * 100 + id.level) * 2 + id.afterBoss);
  std::optional<Level> best;
  float bestCost = 0;
  const char* objection = "the recipe cannot be met";

  // The limit drops once a level has passed: a first success within 12 attempts is still
  // challenged up to the twelfth, a later one ends the loop.
  for (int attempt = 0; attempt < (best ? kLeastAttempts : kMostAttempts); ++attempt) {
    const Brief brief = MakeBrief(recipe, dice);
    const Outcome outcome = Anneal(brief, dice);
    const Verdict verdict = Judge(brief, outcome);
    if (verdict.faults > 0 || (best && verdict.Cost() >= bestCost)) continue;

    Puzzle puzzle = ToPuzzle(brief, outcome);
    if (recipe.HasModifier(BombTypeCode::Supply) && !AddSupply(puzzle, dice)) continue;
    Level level = ToLevel(puzzle);
    // The assignment is meant: null lets the level through, and otherwise the last reason is kept
    // for the error below.
    if ((objection = Objection(level, id, dice))) continue;
    best = std::move(level);
    bestCost = verdict.Cost();
  }
  if (!best) throw std::runtime_error(fmt::format("no board passed: {}", objection));
  return *best;
}

}  // namespace qv::workshop
