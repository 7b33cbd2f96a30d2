/*
 * Plays a new player's first session from the name to the second level, letting LessonPlay follow
 * the lessons, then quits and starts again to read the progress back from the save.
 */
#include "driver/lesson_play.h"
#include "game_test.h"

namespace qv {
namespace {

using FirstRunTest = GameTest;

TEST_F(FirstRunTest, ANewPlayerWinsALevelGoesOnAndFindsItAllSaved) {
  Start();
  WaitFor("NameField");
  Type("Жанна\n");
  WaitForTitle();
  Tap("PlayButton");
  WaitForScene(SceneName::World);
  LessonPlay::Follow(*this);
  WaitForScene(SceneName::Level);
  LessonPlay::Follow(*this);
  WaitFor("VictoryPanel");
  Wait(1);
  Tap("NextButton");
  WaitForScene(SceneName::Board);
  // Levels count from 0 in the profile and from 1 on screen, so this is level 1.
  EXPECT_EQ(TextOf("LevelDisplayText"), "-2-");

  Quit();
  Start();
  WaitForTitle();
  EXPECT_TRUE(profile().IsSelected(0, 1));
  EXPECT_EQ(profile().levelStatus[0][1], LevelStatus::Open);
  EXPECT_EQ(profile().levelStatus[0][2], LevelStatus::Locked);
  Tap("PlayButton");
  WaitForScene(SceneName::World);
  Tap("Portrait");
  Wait(1);
  EXPECT_EQ(TextOf("ProfilePanel/PlayerName"), "Жанна");
  EXPECT_EQ(TextOf("StarsProgress"), "3/831");
}

}  // namespace
}  // namespace qv
