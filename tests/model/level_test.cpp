/*
 * Follows a level record from JSON through its checks to a starting board and back to text. One
 * sound sample feeds most of the tests, edited by hand or damaged at random; a text must either
 * load completely or leave the level as it was and log an error. Other tests hold that boards,
 * racks and solutions can be changed without touching their source, which a shared level depends
 * on.
 */
#include "model/level.h"

#include <gtest/gtest.h>

#include "engine/localization.h"
#include "model/boards.h"
#include "model/explosion.h"
#include "model/mutation.h"
#include "model/starting_board.h"
#include "platform/log.h"

namespace qv {
namespace {

// In the matrix x is the row and y the column, and the values run from the ground up, so the cell
// at 1, 0 with 2, 5301, 5302 is drawn as RG. Field order and number forms such as 60.0 must stay
// exactly as the writer produces them, because the saved text is compared with this one byte for
// byte.
const std::string kFile =
    R"({"rows":2,"cols":2,"bombs":[{"supply":2,"bombtype":901,"strength":3}],)"
    R"("solution":[{"bomb":"R3","position":"A1"}],)"
    R"("hints":[{"bombType":901,"bombStrength":3,"row":0,"col":1,"positionX":1.0,"positionY":2.0,)"
    R"("autoEasy":1,"autoNormal":0,"autoHard":0}],)"
    R"("autoObjects":[{"autoObjectBeforeOrAfter":555,"autoObjectType":557,"autoObjectRow":1,)"
    R"("autoObjectCol":0,"autoObjectZ":1,"autoObjectForEasy":0,"autoObjectForNormal":1,)"
    R"("autoObjectForHard":0}],"leaderboardId":"","limitedTimeValue":60.0,)"
    R"("positionSolution":{"x":0.1,"y":-250.5,"z":0.0},)"
    R"("positionCellValues":{"x":1.0,"y":2.0,"z":3.0},)"
    R"("positionInputStrings":{"x":0.0,"y":0.0,"z":0.0},)"
    R"("boardMatrixJson":[{"x":0,"y":0,"values":[1]},{"x":0,"y":1,"values":[2]},)"
    R"({"x":1,"y":0,"values":[2,5301,5302]},{"x":1,"y":1,"values":[11,513]}]})";

class LevelFile : public testing::Test {
 protected:
  // Declared before the log capture, so that it exists before the callback can count and outlives
  // the callback.
  int errors = 0;
  LogCapture log{[this](LogLevel level, std::string_view) { errors += level == LogLevel::Error; }};
};

TEST_F(LevelFile, ReadsAndWritesBackIdentically) {
  Level level;
  ASSERT_TRUE(level.CreateFromJSON(kFile));
  EXPECT_EQ(level.GetBoard(), DrawnBoard("# . / RG ~o"));
  EXPECT_EQ(level.bombs, std::vector{Bomb(3, BombTypeCode::Red, 2)});
  EXPECT_TRUE(level.hasLimitedTime());
  EXPECT_EQ(level.SaveToString(), kFile);
}

TEST_F(LevelFile, AnUnsoundFileChangesNothing) {
  // A pair replaces one piece of the sample, and the first four replace all of it. The 100,000
  // nested brackets have to be refused before the stack runs out, and two billion rows before
  // memory does.
  const std::pair<std::string, std::string> edits[] = {
      {kFile, ""},
      {kFile, "[]"},
      {kFile, "{}"},
      {kFile, R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"b":1})"},
      {R"("rows":2)", R"("rows":2000000000)"},
      {R"("cols":2)", R"("cols":-2)"},
      {R"("cols":2)", R"("cols":"2")"},
      {R"({"x":0,"y":1,"values":[2]},)", ""},
      {R"("values":[1])", R"("values":[])"},
      {R"("values":[1]})", R"("values":[1]},{"x":2,"y":0,"values":[2]})"},
      {R"("col":1)", R"("col":2)"},
      {R"("autoObjectRow":1)", R"("autoObjectRow":-1)"},
      {R"("autoObjectZ":1)", R"("autoObjectZ":-1)"},
      {R"("supply":2)", R"("supply":-2)"},
  };
  for (const auto& [from, to] : edits) {
    Level level;
    errors = 0;
    EXPECT_FALSE(level.CreateFromJSON(Replace(kFile, from, to))) << to.substr(0, 40);
    EXPECT_FALSE(level.IsPlayable());
    EXPECT_EQ(level, Level());
    EXPECT_EQ(errors, 1);
  }
}

TEST_F(LevelFile, WhateverSurvivesMutationCanBePlayedAndWritten) {
  // The seed makes the run repeatable, since Mutated draws from the static Random functions.
  Random random(7);
  int accepted = 0;
  for (int run = 0; run < 4000; ++run) {
    const std::string text = Mutated(kFile);
    Level level;
    if (!level.CreateFromJSON(text)) continue;
    ++accepted;
    // Auto objects are switched on by difficulty, the sample's for normal alone, so the starting
    // boards can differ and all of them are tried.
    for (const int difficulty : DifficultyCode::All) {
      const StartingBoard start =
          MakeStartingBoard(level, {.difficulty = difficulty, .activeHintBombs = 1});
      const BoardMatrix board =
          Util::BombAt(start.boardMatrix, 0, 1, 2, BombTypeCode::Plain, {.isFlyBombUsed = true});
      ASSERT_TRUE(std::ranges::none_of(board, &CellStack::empty)) << text;
    }
    Level again;
    ASSERT_TRUE(again.CreateFromJSON(level.SaveToString())) << text;
    ASSERT_EQ(again, level) << text;
  }
  // Keeps the loop from passing without having tested anything: enough damaged texts must load,
  // and enough must be refused.
  EXPECT_GT(accepted, 200);
  EXPECT_GT(errors, 200);
}

TEST(LevelRecords, NamesAndHints) {
  EXPECT_EQ(Util::GetFilenameBundle(1, 5), "Assets/Levels/Json/w01l05.json");
  EXPECT_EQ(Util::GetFilenameBundle(10, 20, "a"), "Assets/Levels/Json/w10l20a.json");
  EXPECT_EQ(HintBombsKey(1, 14, 20, true), "20_1_14_boss");
  const Hint fly(BombTypeCode::Fly, 5, 2, 3, 7);
  // A Fly hint keeps strength 1 although 5 was passed.
  EXPECT_EQ(fly.bombStrength, 1);
  EXPECT_EQ(Vec2(fly.positionX, fly.positionY), Vec2(3, 5));

  Bomb rack(3, BombTypeCode::Red, 2);
  rack.setSupply(4);
  EXPECT_EQ(std::tuple(rack.getStrength(), rack.getType(), rack.getSupply()),
            std::tuple(3, BombTypeCode::Red, 4));
}

// The level cache shares its levels, so whatever a board, a bomb or a parse changes is a copy.
TEST(LevelRecords, ACopyChangesApartFromItsSource) {
  const BoardMatrix board = DrawnBoard("o . / . #");
  BoardMatrix boardCopy = Util::CopyBoardMatrix(board);
  // The back of a stack is its top, so taking it off turns o into bare ground, and adding a Book
  // to bare ground draws an o.
  boardCopy(0, 0).pop_back();
  boardCopy(1, 0).push_back(TileCode::Book);
  EXPECT_EQ(board, DrawnBoard("o . / . #"));
  EXPECT_EQ(boardCopy, DrawnBoard(". . / o #"));
  EXPECT_NE(Util::BombAt(board, 0, 1, 1, BombTypeCode::Plain), board);
  EXPECT_EQ(board, DrawnBoard("o . / . #"));

  const std::vector<Bomb> racks{Bomb(2, BombTypeCode::Red, 3)};
  std::vector<Bomb> racksCopy = Util::CopyBombArray(racks);
  racksCopy[0].setSupply(0);
  racksCopy.emplace_back();
  EXPECT_EQ(racks, std::vector{Bomb(2, BombTypeCode::Red, 3)});

  const std::vector<SolutionPair> pairs{{"R2", "B3"}};
  std::vector<SolutionPair> pairsCopy = Util::CopySolutionArray(pairs);
  pairsCopy[0].position = "C1";
  EXPECT_EQ(pairs, (std::vector<SolutionPair>{{"R2", "B3"}}));
  EXPECT_EQ(pairsCopy, (std::vector<SolutionPair>{{"R2", "C1"}}));

  Level level;
  ASSERT_TRUE(level.CreateFromJSON(kFile));
  // Taken before the starting board is made, so the comparison at the end covers both the making
  // and the later changes.
  const Level loaded = level;
  StartingBoard start = MakeStartingBoard(level, {});
  start.boardMatrix(0, 1).push_back(TileCode::Barrel);
  --start.boardAmmo[0].supply;
  EXPECT_EQ(level, loaded);
}

TEST_F(LevelFile, ALoadedLevelHasNoCreatorAndNoLeaderboard) {
  Level level;
  // The 17 characters skipped are the field name with its quotes, the colon and the opening quote
  // of the value, so the id lands inside the empty string.
  ASSERT_TRUE(level.CreateFromJSON(
      std::string(kFile).insert(kFile.find("\"leaderboardId\":\"") + 17, "board-7")));
  EXPECT_EQ(level.leaderboardId, "board-7");
  EXPECT_FALSE(level.hasLeaderboard());
  EXPECT_EQ(level.getCreator(), 0);
  EXPECT_FALSE(level.hasCreator());
}

}  // namespace
}  // namespace qv
