// The promises that the shipped level files keep, checked with the game's rules alone.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "model/level_catalogue.h"
#include "workshop/arena.h"
#include "workshop/players.h"
#include "workshop/proof.h"
#include "workshop/referee.h"
#include "workshop/report.h"

namespace qv::workshop {
namespace {

using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::Ge;
using ::testing::IsEmpty;
using ::testing::Le;
using ::testing::Not;

// World and level as the player counts them.
constexpr BoardId At(int world, int level) { return {world - 1, level - 1}; }

void ForEachCell(const BoardMatrix& board, auto visit) {
  for (int row = 0; row < board.rows(); ++row) {
    for (int col = 0; col < board.cols(); ++col) visit(row, col);
  }
}

// Loads every board anew for each test. The map sorts by world, level and afterBoss, so a loop
// over it follows the order of play, with a boss board just before its successor. Tests that ask
// where something appears first depend on that order.
class ShippedLevels : public ::testing::Test {
 protected:
  ShippedLevels() {
    for (const BoardId id : AllBoards())
      levels_[id] = LoadBoard(QV_SOURCE_DIR "/assets/levels", id);
  }

  // Runs a check on every board at each difficulty, without hint bombs. The trace adds the board's
  // name to any failure inside the check, which therefore need not report it.
  void ForEachStart(auto check) const {
    for (const auto& [id, level] : levels_) {
      for (const int difficulty : DifficultyCode::All) {
        SCOPED_TRACE(id.Name() + " at difficulty " + std::to_string(difficulty));
        check(id, Start(level, id, difficulty));
      }
    }
  }

  std::map<BoardId, Level> levels_;
};

// The boards whose lessons lead the opening throws themselves: no difficulty plays those for the
// player, so that the floor marks what the lesson leads to wherever it marks anything.
const std::set<BoardId>& Guided() {
  static const std::set<BoardId> guided{At(1, 7), At(1, 11), At(1, 14), At(1, 17), At(2, 17)};
  return guided;
}

TEST_F(ShippedLevels, AreWonByTheirHintsOnEveryDifficultyAfterAnyHintBombs) {
  // Pins the number of files, so that a board dropped from the list cannot pass unnoticed.
  EXPECT_EQ(levels_.size(), 302u);
  for (const auto& [id, level] : levels_) {
    EXPECT_EQ(FindSolutionFault(level, id), std::nullopt) << id.Name();
    if (id.world == 0 || Guided().contains(id)) continue;
    const auto throws = [&](int difficulty) {
      return CountThrows(Start(level, id, difficulty).hints);
    };
    // Strict on purpose: every step down in difficulty must take at least one throw off the
    // player's hands, not just a modifier.
    EXPECT_LT(throws(DifficultyCode::Easy), throws(DifficultyCode::Normal)) << id.Name();
    EXPECT_LT(throws(DifficultyCode::Normal), throws(DifficultyCode::Hard)) << id.Name();
  }
}

// Normal gives a little help: it tints the floor where the first throw that easy makes for the
// player belongs. Only the first three boards, with their own marks, and the lessons that guide
// the opening throws themselves go without.
TEST_F(ShippedLevels, TintACellOnNormalOnceTheDifficultyLessonIsGiven) {
  for (const auto& [id, level] : levels_) {
    // Levels count from 0 here, so this leaves out levels 1 to 3 of the first world.
    if ((id.world == 0 && id.level < 3) || Guided().contains(id)) continue;
    EXPECT_THAT(Start(level, id, DifficultyCode::Normal).hintsForTiles, Not(IsEmpty()))
        << id.Name();
  }
}

// Tests the referee itself, since the other tests rely on its silence. Each spoiler does one small
// damage: a move missing, a move too many, a tap on the wall, a bomb short and a bomb left over.
// The board must come from beyond the first world, where leftover bombs are allowed and the last
// spoiler would pass.
TEST_F(ShippedLevels, AreRefusedByTheRefereeOnceSpoiled) {
  const BoardId id = At(5, 5);
  const std::vector<void (*)(Level&)> spoilers{
      [](Level& level) { level.hints.pop_back(); },
      [](Level& level) { level.hints.push_back(level.hints.back()); },
      [](Level& level) { level.hints.back().row = 0; },
      [](Level& level) { --level.bombs.front().supply; },
      [](Level& level) { ++level.bombs.front().supply; }};
  for (const auto spoil : spoilers) {
    // A fresh copy each time, so that every spoiler is judged alone.
    Level level = levels_.at(id);
    spoil(level);
    EXPECT_NE(FindSolutionFault(level, id), std::nullopt);
  }
}

// Checks one cell from the ground up: cell[0] is the ground and cell[1] the lowest layer. A failed
// ASSERT leaves only this function, so the remaining cells are still checked.
void ExpectFairStack(const CellStack& cell) {
  ASSERT_THAT(cell.front(), AnyOf(TileCode::Wall, TileCode::Floor));
  // A wall bears nothing, and floor bears at most five layers.
  ASSERT_LE(cell.size() - 1, cell.front() == TileCode::Wall ? 0u : 5u);
  for (std::size_t layer = 1; layer < cell.size(); ++layer) {
    const int code = cell[layer], lowest = cell[1], color = Util::GetTileColor(code);
    EXPECT_TRUE(TileCode::IsKind(Util::GetTileSuperType(code)));
    EXPECT_TRUE(color == TileCode::NoColor || ColorOfBomb(color) != kBare);
    // Decoration stands alone: the ground and the decoration make two entries, with nothing above
    // or below it.
    if (TileCode::IsDeco(code) || TileCode::IsDeco(lowest)) {
      EXPECT_EQ(cell.size(), 2u);
    } else if (Util::GetObstacleSize(lowest).IsMultiCell()) {
      // The layers of a big obstacle may differ in colour but must keep one kind, and so one
      // footprint.
      EXPECT_EQ(Util::GetTileSuperType(code), Util::GetTileSuperType(lowest));
    } else if (layer > 1 && code != cell[layer - 1]) {
      // A small stack may change once on the way up, from a character to a plain obstacle.
      // Character, character, plain passes; plain below a character fails, and so do two different
      // characters.
      EXPECT_TRUE(TileCode::IsBaseObstacle(code) && !TileCode::IsBaseObstacle(cell[layer - 1]));
    }
  }
}

TEST_F(ShippedLevels, HaveFairBoards) {
  ForEachStart([](BoardId, const StartingBoard& start) {
    const BoardMatrix& board = start.boardMatrix;
    EXPECT_LE(board.rows(), 13);
    EXPECT_LE(board.cols(), 11);
    const std::vector<AutoTile> bigs = Util::FindAutoTiles(board);
    int covered = 0;
    ForEachCell(board, [&](int row, int col) {
      ExpectFairStack(board(row, col));
      // The remainder is 0 for the first and last index alone: with nine rows, for rows 0 and 8.
      // The board must be at least two cells each way, or this divides by zero.
      const bool onRing = row % (board.rows() - 1) == 0 || col % (board.cols() - 1) == 0;
      EXPECT_TRUE(!onRing || board.Ground(row, col) == TileCode::Wall);
      // Counts the cells under big obstacles that are either bare floor or an anchor. A cell
      // shared by two obstacles is counted once.
      covered += std::ranges::any_of(bigs, [&](const AutoTile& big) {
        return big.Covers(row, col) && (board.IsFree(row, col) || (row == big.x && col == big.y));
      });
    });
    // Subtracting every footprint's area must leave nothing. A 2 by 2 obstacle on clear floor
    // gives 4 - 4 = 0; with something else standing on one of its cells it gives -1, and so does
    // an overlap of one cell.
    for (const AutoTile& big : bigs) covered -= big.sizeX * big.sizeY;
    EXPECT_EQ(covered, 0) << "a footprint is not on empty floor of its own";
  });
}

TEST_F(ShippedLevels, HaveFewRacksAndTimeToThink) {
  std::map<int, int> timedByWorld;
  for (const auto& [id, level] : levels_) {
    const StartingBoard start = Start(level, id, DifficultyCode::Hard);
    EXPECT_LE(start.boardAmmo.size(), level.hasLimitedTime() ? 17u : 18u) << id.Name();
    // Adds 0 for an untimed board too, so a world without any timed board still has an entry and
    // fails the lower bound below.
    timedByWorld[id.world] += level.hasLimitedTime();
    if (!level.hasLimitedTime()) continue;
    // At least 20 seconds for every move on hard, modifiers included: ten moves need 200.
    EXPECT_GE(level.limitedTimeValue, 20 * start.hints.size()) << id.Name();
  }
  for (const auto& [world, timed] : timedByWorld) EXPECT_THAT(timed, AllOf(Ge(2), Le(4))) << world;
}

// Every bomb type, tile family and notion that a board shows.
enum Notion {
  // The values run from -6 to 0 so that notions can share one set with bomb types and tile
  // families, whose codes must stay above 0. Another notion needs a lower start, or the last one
  // reaches 1.
  Layers = -6,
  Strength,
  Countdown,
  Colors,
  BigObstacle,
  HiddenCharacter,
  TwoModifiers
};

// Gathers bomb types from the solution and tile families from the board. What appears thus depends
// on the difficulty, as moves already made for the player no longer count.
std::set<int> ThingsShown(const Level& level, const StartingBoard& start) {
  std::set<int> things;
  if (level.hasLimitedTime()) things.insert(Countdown);
  bool armed = false;
  for (const Hint& move : start.hints) {
    things.insert(move.bombType);
    if (move.bombStrength > 1) things.insert(Strength);
    // armed says whether the previous move was a modifier. Two in a row arm the same throw, since
    // only an explosion uses modifiers up.
    if (armed && BombTypeCode::IsModifier(move.bombType)) things.insert(TwoModifiers);
    armed = BombTypeCode::IsModifier(move.bombType);
  }
  for (const CellStack& cell : start.boardMatrix) {
    if (cell.size() < 2) continue;
    // Looks at the lowest layer, so that a character counts as shown even while plain obstacles
    // cover it.
    things.insert(Util::GetTileSuperType(cell[1]));
    if (cell.size() > 2) things.insert(Layers);
    if (Util::GetObstacleSize(cell[1]).IsMultiCell()) things.insert(BigObstacle);
    if (Util::GetTileColor(cell[1]) == TileCode::NoColor) continue;
    // A covered character counts as hidden and not as a show of colours, which keeps the two
    // lessons apart.
    things.insert(TileCode::IsBaseObstacle(cell.back()) ? HiddenCharacter : Colors);
  }
  return things;
}

// The solution and the board are searched on each difficulty separately, because a lesson must
// come first whichever one the player has chosen.
TEST_F(ShippedLevels, ShowEachThingFirstInItsLessonAndUseTheWholeCast) {
  const std::map<int, BoardId> lessons{{Layers, At(1, 2)},
                                       {Strength, At(1, 3)},
                                       {Countdown, At(1, 11)},
                                       {Colors, At(1, 17)},
                                       {BigObstacle, At(1, 21)},
                                       {HiddenCharacter, At(2, 17)},
                                       {BombTypeCode::Double, At(3, 1)},
                                       {BombTypeCode::Ghost, At(4, 2)},
                                       {BombTypeCode::Supply, At(5, 3)},
                                       {BombTypeCode::Fly, At(6, 2)},
                                       {BombTypeCode::Angle, At(7, 1)},
                                       {TwoModifiers, At(8, 1)}};

  for (const int difficulty : DifficultyCode::All) {
    std::map<int, std::string> firstSeen;
    for (const auto& [id, level] : levels_) {
      // emplace keeps an existing entry, so the name that stays is that of the earliest board in
      // the order of play.
      for (const int thing : ThingsShown(level, Start(level, id, difficulty)))
        firstSeen.emplace(thing, id.Name());
    }
    for (const auto& [thing, id] : lessons)
      EXPECT_EQ(firstSeen[thing], id.Name()) << thing << " at " << difficulty;
    // Checks both ways: each code in the range that is a kind must appear on some board, and a
    // code that is none must not.
    for (int kind = TileCode::Barrel; kind <= TileCode::Station; ++kind) {
      EXPECT_EQ(firstSeen.contains(kind), TileCode::IsKind(kind)) << kind;
    }
    // Every colour from plain on must also have its bomb thrown in some solution.
    for (Color color = kPlain; color < kColors; ++color)
      EXPECT_TRUE(firstSeen.contains(kBombTypes[color]));
  }
}

TEST_F(ShippedLevels, HoldTheBossesOfTheStoryUntilTheyAreBeaten) {
  using namespace TileCode;
  // One entry for each boss level, in the order of LevelCatalogue::BossLevels; an entry may name
  // several kinds that must all be there.
  const std::vector<std::set<int>> bosses{{ThreeEyedVase},
                                          {ThreeEyedVase},
                                          {ThreeEyedVase},
                                          {Coconut},
                                          {Coconut},
                                          {Cone},
                                          {Cone},
                                          {Gate},
                                          {Gate},
                                          {Cannon},
                                          {Cannon, Gun, Shield},
                                          {Boiler},
                                          {Boiler},
                                          {Station},
                                          {Station},
                                          {ThreeEyedVase},
                                          {Coconut},
                                          {Cone},
                                          {Gate},
                                          {Cannon},
                                          {Boiler},
                                          {Station},
                                          {Coconut, Cone},
                                          {Gate, Boiler},
                                          {BigBoss}};
  ForEachStart([&](BoardId id, const StartingBoard& start) {
    const BossLevel* boss = LevelCatalogue::FindBoss(id.world, id.level);
    if (!boss) return;
    const std::set<int> shown = ThingsShown(levels_.at(id), start);
    // FindBoss returns a pointer into the catalogue's list, so subtracting the start of that list
    // gives the index. A boss level added there without an entry above makes at() throw.
    for (const int kind : bosses.at(boss - LevelCatalogue::BossLevels().data())) {
      // The same expectation serves both boards: the kinds are there while the boss stands and
      // gone from the board that follows.
      EXPECT_EQ(shown.contains(kind), !id.afterBoss) << kind;
    }
  });
}

// Tutorials point at fixed cells, so these boards may not change their size, and the listed cells
// must be open to a tap at the start on every difficulty.
TEST_F(ShippedLevels, LeaveFreeTheCellsThatTutorialsPointAt) {
  struct Fixed {
    BoardId id;
    int rows, cols;
    std::vector<std::pair<int, int>> free;
  };
  const std::vector<Fixed> boards{
      {At(1, 1), 5, 5, {{2, 2}}},  {At(1, 2), 5, 5, {{2, 2}}},
      {At(1, 3), 7, 9, {{4, 4}}},  {At(1, 7), 7, 7, {{4, 3}}},
      {At(1, 11), 7, 7, {{1, 4}}}, {At(1, 14), 8, 8, {{6, 4}}},
      {At(1, 19), 8, 8, {{6, 4}}}, {At(2, 2), 9, 7, {{3, 1}, {3, 4}, {5, 4}, {6, 2}, {7, 1}}}};
  for (const auto& [id, rows, cols, free] : boards) {
    SCOPED_TRACE(id.Name());
    // The first three boards store no moves in their files. Theirs come from MakeStartingBoard, as
    // the referee refuses a start without any.
    EXPECT_EQ(levels_.at(id).hints.empty(), id <= At(1, 3));
    for (const int difficulty : DifficultyCode::All) {
      const StartingBoard start = Start(levels_.at(id), id, difficulty);
      EXPECT_EQ(std::pair(start.boardMatrix.rows(), start.boardMatrix.cols()),
                std::pair(rows, cols));
      EXPECT_EQ(std::pair(start.centringHeight, start.centringWidth), std::pair(rows, cols));
      // CanTap also rules out floor under a big obstacle, which looks free in the matrix.
      for (const auto& [row, col] : free) EXPECT_TRUE(CanTap(start.boardMatrix, row, col));
    }
  }
}

// The lesson has the player throw and take back, so the first move must be where it points, must
// clear something, and must not finish the board. With seven rows the cell is row 4, column 3, the
// one that the previous test keeps free.
TEST_F(ShippedLevels, OutlastTheUndoLesson) {
  for (const int difficulty : DifficultyCode::All) {
    const StartingBoard start = Start(levels_.at(At(1, 7)), At(1, 7), difficulty);
    const BoardMatrix& board = start.boardMatrix;
    EXPECT_EQ(start.hints.front().row, board.rows() - 3);
    EXPECT_EQ(start.hints.front().col, 3);
    ASSERT_THAT(levels_.at(At(1, 7)).bombs,
                ::testing::ElementsAre(Bomb(1, BombTypeCode::Plain, 4)));
    // Fails if the bomb changes nothing that counts as an obstacle; undoing it would then show the
    // player no difference.
    EXPECT_LT(Util::CountBoardObstacles(
                  LiveBombAt(board, board.rows() - 3, 3, 1, BombTypeCode::Plain, {})),
              Util::CountBoardObstacles(board));
    // The lesson's two bombs clear four cells each at the most.
    EXPECT_GT(Util::CountBoardObstacles(board), 8);
  }
}

TEST_F(ShippedLevels, NeedEveryModifierTheyGive) {
  ForEachStart(
      [](BoardId, const StartingBoard& start) { EXPECT_TRUE(AreModifiersProvedNeeded(start)); });
}

// Checks the proof against the solutions: a board won by its own moves without Fly cannot need it,
// so a proof that says otherwise is wrong.
TEST_F(ShippedLevels, AreNeverProvedToNeedAModifierThatTheirSolutionLacks) {
  ForEachStart([](BoardId, const StartingBoard& start) {
    if (std::ranges::count(start.hints, BombTypeCode::Fly, &Hint::bombType) > 0) return;
    EXPECT_FALSE(IsProvedNeeded(start, BombTypeCode::Fly));
  });
}

TEST_F(ShippedLevels, RarelyFallToThoughtlessPlay) {
  constexpr int kRandomGames = 10;
  // A fixed seed makes every run play the same games, so the counts below do not vary by chance.
  Dice dice(1);
  // Makes sure first that the greedy player is able to win an easy board. Otherwise a player that
  // always failed would satisfy the limits below.
  EXPECT_EQ(CountWins(Start(levels_.at(At(1, 4)), At(1, 4), DifficultyCode::Hard), Player::Greedy,
                      1, dice),
            1);

  int boards = 0, greedyWins = 0, randomWins = 0;
  for (const auto& [id, level] : levels_) {
    if (id.world == 0) continue;
    const StartingBoard start = Start(level, id, DifficultyCode::Hard);
    ++boards;
    greedyWins += CountWins(start, Player::Greedy, 1, dice);
    randomWins += CountWins(start, Player::Random, kRandomGames, dice);
  }
  // With 200 boards, 30 greedy wins are allowed, one game having been played on each.
  EXPECT_LE(greedyWins, boards * 15 / 100);
  // Ten games a board, so 200 boards make 2000 games, of which 20 may be won: one in a hundred.
  EXPECT_LE(randomWins, boards * kRandomGames / 100);
}

// Past the first world, at least every other board is not solved by copying throws across it.
TEST_F(ShippedLevels, MostlyAskForMoreThanMirroredPairs) {
  std::map<int, std::pair<int, int>> worlds;  // boards, and those in mirrored pairs
  for (const auto& [id, level] : levels_) {
    const StartingBoard start = Start(level, id, DifficultyCode::Hard);
    auto& [boards, mirrored] = worlds[id.world];
    ++boards;
    // Uses the whole solution on hard, where no throw has been made for the player.
    mirrored += ComesInMirroredPairs(start.hints, start.boardMatrix.cols());
  }
  worlds.erase(0);
  // Of 13 boards, six may come in mirrored pairs.
  for (const auto& [world, counts] : worlds)
    EXPECT_LE(2 * counts.second, counts.first) << "world " << world + 1;
}

// Reduces each board to a relief of heights and looks it up in all its views. Colours and kinds
// are left out, so a board that merely repaints another is caught as well.
TEST_F(ShippedLevels, DifferEvenWhenMirroredTurnedOrRecoloured) {
  std::map<std::vector<int>, BoardId> seen;
  for (const auto& [id, level] : levels_) {
    BoardMatrix board = level.GetBoard();
    for (int view = 0; view < 8; ++view) {
      // Starts with the width, because boards of 5 by 6 and 6 by 5 could otherwise give the same
      // list of 30 heights. A wall is 0, bare floor 1 and a single layer 2.
      std::vector<int> relief{board.cols()};
      for (const CellStack& cell : board)
        relief.push_back(cell[0] == TileCode::Wall ? 0 : static_cast<int>(cell.size()));
      // A view seen before must belong to this very board. Symmetric boards do meet their own
      // views again, which is why a repeat alone is no failure.
      EXPECT_EQ(seen.emplace(relief, id).first->second.Name(), id.Name());

      // Flipping about the diagonal and about the middle in turn visits all eight views.
      BoardMatrix next = view % 2 ? board : BoardMatrix(board.cols(), board.rows());
      // Even views swap rows and columns, odd ones reverse the columns; the two together make a
      // quarter turn. The result goes to a second board, since cells written in place would be
      // read again.
      ForEachCell(board, [&](int row, int col) {
        (view % 2 ? next(row, board.cols() - 1 - col) : next(col, row)) = board(row, col);
      });
      board = next;
    }
  }
}

// Plays the same random throws on the packed board of the search and on the matrix of the game.
// They must agree on which cells are free and on every stack afterwards, or the composer would
// approve solutions that fail in play.
TEST_F(ShippedLevels, ExplodeAlikeInTheSearchAndInPlay) {
  Dice dice(2);
  for (const auto& [id, level] : levels_) {
    BoardMatrix board = level.GetBoard();
    auto [arena, stacks] = Pack(board);
    for (int attempt = 0; attempt < 60; ++attempt) {
      Throw shot{dice.Pick(arena.floor), static_cast<Color>(dice.Between(kPlain, kColors - 1)),
                 dice.Between(1, 8)};
      // Each modifier is drawn by itself, so combinations turn up that no solution has to contain.
      for (const int modifier : BombTypeCode::AllModifiers)
        shot.modifiers.Set(modifier, dice.Percent(30));
      const int row = RowOf(shot.cell), col = ColOf(shot.cell);
      ASSERT_EQ(IsFree(arena, stacks, shot.cell), CanTap(board, row, col)) << id.Name();
      // An attempt on a covered cell is skipped, after both sides have agreed that it is covered.
      if (!CanTap(board, row, col)) continue;
      // Explode changes the stacks in place while LiveBombAt returns a new board. Neither is reset
      // between attempts, so later throws meet worn stacks and freshly bared floor.
      Explode(arena, stacks, shot);
      board = LiveBombAt(board, row, col, shot.strength, kBombTypes[shot.color], shot.modifiers);
      // Compared after every throw, so a difference shows at the explosion that caused it and is
      // not carried along.
      ASSERT_TRUE(stacks == Pack(board).stacks) << id.Name();
    }
  }
}

}  // namespace
}  // namespace qv::workshop
