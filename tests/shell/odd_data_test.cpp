// Whatever the two readers let through, the screens must be able to show.
#include "driver/board_play.h"
#include "game_test.h"
#include "model/json_util.h"
#include "model/level.h"
#include "model/user_controller.h"

namespace qv {
namespace {

using OddData = GameTest;

TEST_F(OddData, ASaveFullOfNonsenseStillOpensEveryScene) {
  for (const int nonsense : {-7, 77}) {
    StartAs(Profiles::Veteran);
    Profile odd = profile();
    for (int* number :
         {&odd.selectedWorld, &odd.selectedLevel, &odd.selectedDifficulty, &odd.glimoHat,
          &odd.glimoWeaponColor, &odd.rewardCurrentDay, &odd.kinderType, &odd.currentLives,
          &odd.extraLives, &odd.gridType, &odd.worldStatus[2], &odd.levelStatus[0][1],
          &odd.shopItemsStatus[1][2], &odd.dailyStoryIds[0], &odd.monthlyStoryIds[1],
          &odd.dailyStoryLevelDifficulty}) {
      *number = nonsense;
    }
    for (std::string* text :
         {&odd.jesterAbilities, &odd.rewardSavedTime, &odd.kinderSavedTime, &odd.kinderReward,
          &odd.regenerationTimestamp, &odd.unlimitedTimestamp, &odd.dailyStoryReward,
          &odd.dailyStorySavedTime, &odd.monthlyStoryReward}) {
      *text = "?";
    }
    odd.kinder = 1;
    CheckedPrefs::SetString(UserController::SAVE_NAME, JsonUtil::WriteProfile(odd));
    Restart();
    ASSERT_EQ(profile().selectedWorld, nonsense < 0 ? 0 : 10);
    for (const auto scene : {SceneName::World, SceneName::Level, SceneName::Board, SceneName::Shop,
                             SceneName::Developer}) {
      GoTo(scene);
      Wait(2);
    }
  }
}

TEST_F(OddData, ALevelWithCodesThatMeanNothingCanBeBombed) {
  StartAs(Profiles::Veteran);
  BoardMatrix board(3, 3, {TileCode::Floor});
  board(0, 1) = {TileCode::Floor, 777};
  board(1, 0) = {-3, TileCode::Book};
  board(1, 2) = {TileCode::Floor, TileCode::Wall, 511};
  board(0, 2) = {TileCode::Floor, TileCode::BigBoss};
  board(2, 1) = {TileCode::Crossed};
  Level level;
  ASSERT_TRUE(level.CreateFromJSON(
      Level({{2, BombTypeCode::Plain, 3}, {50, 4242, 1}}, board, {}).SaveToString()));
  profile().levelBuffer.Replace(1, 5, level);
  BoardPlay::OpenLevel(*this, 1, 5);
  BoardPlay::Throw(*this, BombTypeCode::Plain, 2, 1, 1);
  Wait(2);
  EXPECT_EQ(BoardPlay::Current().tiles.boardMatrix().Layers(1, 0), 0);
}

}  // namespace
}  // namespace qv
