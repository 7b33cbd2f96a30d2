/*
 * Turns a puzzle into a level: racks that hold what its throws and spares use, the full starting
 * board, and hints from the throws. For the easier difficulties the early hints are played
 * automatically. ToLevel then starts the level at each of these and compares the result with the
 * board that BoardWithThrowsLeft gets by exploding the same throws. CorrectAutomaticMoves records
 * the differences as changes to the level.
 */
#include "workshop/puzzle.h"

#include <map>

namespace qv::workshop {
namespace {

// The game supplies the solutions of its first levels itself.
constexpr BoardId kLastWithBuiltInHints{0, 2};

int LayerCode(const Puzzle& puzzle, int cell, Color color) {
  const int big = puzzle.start.arena.bigKind[cell];
  // A plain layer on a big obstacle is the obstacle's own code; elsewhere it is the base obstacle
  // of that world and level.
  if (color == kPlain) return big ? big : Util::GetBaseObstacle(puzzle.id.world, puzzle.id.level);
  return TileCode::Colored(big ? big : puzzle.cast[color], kBombTypes[color]);
}

BoardMatrix BoardWithThrowsLeft(const Puzzle& puzzle, int left) {
  // Copies the start, so that the explosions leave the puzzle as it was. With 10 throws and 6
  // left, the first four are played.
  auto [arena, stacks] = puzzle.start;
  for (int i = 0; i < std::ssize(puzzle.throws) - left; ++i)
    Explode(arena, stacks, puzzle.throws[i]);

  BoardMatrix board(arena.rows, arena.cols, {TileCode::Wall});
  for (int cell = 0; cell < kCells; ++cell) {
    if (arena.terrain[cell] == Terrain::Edge || arena.terrain[cell] == Terrain::Wall) continue;
    // The floor is entry 0 of the cell, which is why CorrectAutomaticMoves counts layers from 1.
    CellStack& codes = board(RowOf(cell), ColOf(cell)) = {TileCode::Floor};
    if (arena.terrain[cell] == Terrain::Deco) codes.push_back(puzzle.deco);
    for (int layer = 0; layer < stacks[cell].Height(); ++layer) {
      codes.push_back(LayerCode(puzzle, cell, stacks[cell].At(layer)));
    }
  }
  return board;
}

// Colour by colour from weak to strong, then the modifiers: the order of their codes.
std::vector<Bomb> Racks(const Puzzle& puzzle) {
  std::map<std::pair<int, int>, int> supplies;
  for (const auto* throws : {&puzzle.throws, &puzzle.spares}) {
    for (const Throw& shot : *throws) {
      // A throw with a supply modifier costs the modifier, not the bomb. Three equal throws, one
      // of them with it, need two bombs and one supply modifier.
      if (!shot.modifiers.isSupplyBombUsed) ++supplies[{kBombTypes[shot.color], shot.strength}];
      for (const int modifier : BombTypeCode::AllModifiers) {
        if (shot.modifiers.Has(modifier)) ++supplies[{modifier, 1}];
      }
    }
  }
  std::vector<Bomb> racks;
  // The key holds type before strength so that the map sorts by type, but Bomb takes strength
  // first. Both are ints, so swapping them would still compile.
  for (const auto& [kind, supply] : supplies) racks.emplace_back(kind.second, kind.first, supply);
  return racks;
}

std::vector<Hint> Hints(const Puzzle& puzzle) {
  std::vector<Hint> hints;
  int left = static_cast<int>(puzzle.throws.size());
  for (const Throw& shot : puzzle.throws) {
    const auto add = [&](int type) {
      Hint& hint = hints.emplace_back(type, shot.strength, RowOf(shot.cell), ColOf(shot.cell),
                                      puzzle.start.arena.rows);
      // The count includes the present throw. With 10 throws and 6 left for easy, those counted 10
      // to 7 play themselves and the one counted 6 is the player's.
      hint.autoEasy = left > puzzle.easyThrows;
      hint.autoNormal = left > puzzle.normalThrows;
    };
    // Modifiers come before their bomb and share its cell and its automatic flags, so that a throw
    // is not split between the game and the player.
    for (const int modifier : BombTypeCode::AllModifiers) {
      if (shot.modifiers.Has(modifier)) add(modifier);
    }
    add(kBombTypes[shot.color]);
    --left;
  }
  return hints;
}

// Automatic bombs dig under other colours and can hit a big obstacle twice. Wherever that leaves a
// cell other than live play would have, changes made after them put it right.
void CorrectAutomaticMoves(Level& level, BoardId id, int difficulty, const BoardMatrix& wanted) {
  const BoardMatrix found = Start(level, id, difficulty).boardMatrix;
  for (int row = 0; row < found.rows(); ++row) {
    for (int col = 0; col < found.cols(); ++col) {
      const auto change = [&](int type, int layer) {
        level.autoObjects.push_back({AutoObjectCode::After, type, row, col, layer,
                                     difficulty == DifficultyCode::Easy,
                                     difficulty == DifficultyCode::Normal});
      };
      // Surplus layers go from the top down, so the numbers of those below stay valid. If 3 are
      // found and 1 is wanted, layers 3 and 2 are removed and layer 1 is then compared.
      for (int layer = found.Layers(row, col); layer > wanted.Layers(row, col); --layer) {
        change(AutoObjectCode::Remove, layer);
      }
      // From the bottom up, so that a missing layer has the one beneath it in place.
      for (int layer = 1; layer <= wanted.Layers(row, col); ++layer) {
        const int code = wanted(row, col)[layer];
        if (layer > found.Layers(row, col) || found(row, col)[layer] != code) change(code, layer);
      }
    }
  }
}

}  // namespace

Level ToLevel(const Puzzle& puzzle) {
  Level level(Racks(puzzle), BoardWithThrowsLeft(puzzle, static_cast<int>(puzzle.throws.size())));
  level.limitedTimeValue = static_cast<float>(puzzle.seconds);
  // The hints must be set before the corrections, which start the level to see what its automatic
  // moves leave.
  if (puzzle.id > kLastWithBuiltInHints) level.hints = Hints(puzzle);
  CorrectAutomaticMoves(level, puzzle.id, DifficultyCode::Easy,
                        BoardWithThrowsLeft(puzzle, puzzle.easyThrows));
  CorrectAutomaticMoves(level, puzzle.id, DifficultyCode::Normal,
                        BoardWithThrowsLeft(puzzle, puzzle.normalThrows));
  return level;
}

}  // namespace qv::workshop
