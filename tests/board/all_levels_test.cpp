/*
 * Plays each level of a world to its win on each listed difficulty, and boss levels a second time
 * to compare their two boards. Win sets the level's status, opens and plays it, and hands back the
 * board it was drawn from, while a subscription counts the wins.
 */
#include "board/board_test.h"
#include "model/level_catalogue.h"

namespace qv {
namespace {

// The parameter is the world.
class AllLevelsTest : public BoardTest, public testing::WithParamInterface<int> {
 protected:
  // Returns the board as it was drawn. A boss level that is won already has another.
  BoardMatrix Win(int level, int difficulty, int status) {
    SCOPED_TRACE(fmt::format("level {}, difficulty {}, status {}", level + 1, difficulty, status));
    // Set before the level opens, since the status decides which board a boss level gets.
    profile().levelStatus[GetParam()][level] = status;
    BoardPlay::OpenLevel(*this, GetParam(), level, difficulty);
    wins_ = 0;
    BoardPlay::PlayToWin(*this);
    EXPECT_EQ(wins_, 1);
    EXPECT_FALSE(play().timeExpired);
    EXPECT_TRUE(profile().IsLevelWon(GetParam(), level));
    return play().currentLevelObject.GetBoard();
  }

 private:
  int wins_ = 0;
  // Declared after wins_, so the counter exists before a win can reach it and is still there when
  // the subscription ends.
  Subscription toWins_ = ActiveBoard::GameEndedWin.Subscribe([this] { ++wins_; });
};

TEST_P(AllLevelsTest, EveryBoardIsWonByTapsWithItsLastMoveOnEveryDifficulty) {
  StartVeteran();
  for (int level = 0; level < Const::LEVELS_COUNT[GetParam()]; ++level) {
    options.device = level % 2 == 0 ? PointerDevice::Touch : PointerDevice::Mouse;
    for (const int difficulty : DifficultyCode::All) {
      const BoardMatrix first = Win(level, difficulty, LevelStatus::Open);
      if (LevelCatalogue::FindBoss(GetParam(), level)) {
        EXPECT_NE(Win(level, difficulty, LevelStatus::WonEasy), first) << "level " << level + 1;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Worlds, AllLevelsTest, testing::Range(0, Const::WORLDS_COUNT_FOR_DATA_REF),
                         [](const auto& world) { return fmt::format("World{}", world.param + 1); });

}  // namespace
}  // namespace qv
