// A new player, from the name to the last word of the story, by nothing but taps.
#include "driver/lesson_play.h"
#include "driver/map_play.h"
#include "engine/localization.h"
#include "game_test.h"
#include "model/level_catalogue.h"
#include "tutorial/event_manager.h"

namespace qv {
namespace {

class WholeGame : public GameTest {
 protected:
  // Waits for a scene, puts away what opens by itself, and reads what is said there.
  void Arrive(std::string_view scene) {
    WaitForScene(scene);
    Wait(1);
    // The calendar opens on some arrivals and not on others, so it gets a second to show and is
    // closed only if it does.
    if (Shows("CloseCalendar")) Tap("CloseCalendar");
    Wait(1);
    // The board is left out because WinAndGoOn takes its lines from PlayLevel straight after
    // arriving.
    if (scene != SceneName::Board) Read(LessonPlay::Follow(*this));
  }

  void Read(const LessonPlay::Followed& followed) {
    lines.insert(lines.end(), followed.lines.begin(), followed.lines.end());
  }

  // Expects the board of this level to be opening already, gives it up, and comes back nine hours
  // later by title, world map and level map. It ends on the tap that opens the same level, so
  // WinAndGoOn can carry on from there.
  void ComeBackLater(int world, int level) {
    Quit();
    SkipTime(9 * 3600);
    Start();
    WaitForTitle();
    Tap("PlayButton");
    Arrive(SceneName::World);
    Tap(MapPlay::WorldPlace(*this, world));
    Arrive(SceneName::Level);
    Tap(MapPlay::LevelButton(*this, level));
  }

  // Wins the board that is opening, and takes the way on that its dialog offers.
  void WinAndGoOn(bool lastOfWorld) {
    Arrive(SceneName::Board);
    Read(LessonPlay::PlayLevel(*this));
    const char* wayOn = lastOfWorld ? "ContinueButton" : "NextButton";
    WaitFor(wayOn);
    Wait(1);
    Tap(wayOn);
  }

  std::vector<std::string> lines;
};

TEST_F(WholeGame, IsPlayedThroughByANewPlayer) {
  std::set<std::string> rewardMessages;
  // The set is declared first, so it outlives the subscription that fills it. It counts a repeated
  // event once, which the total of 61 relies on.
  const auto listening = EventManager::EventListeners.Subscribe([&](std::string_view event) {
    for (const char* kind : {"EventAfterBoss", "EventUnlock", "EventGiveGlimos"}) {
      if (event.starts_with(kind)) rewardMessages.emplace(event);
    }
  });
  Start();
  Read(LessonPlay::ToFirstBoard(*this, "Robin"));

  for (int world = 0; world < Const::WORLDS_COUNT_FOR_DATA_REF; ++world) {
    // ToFirstBoard leaves the first board opening, so only later worlds start with a tap on the
    // level map.
    if (world > 0) {
      Arrive(SceneName::Level);
      Tap(MapPlay::LevelButton(*this, 0));
    }
    for (int level = 0; level < Const::LEVELS_COUNT[world]; ++level) {
      SCOPED_TRACE(fmt::format("level {}-{}", world + 1, level + 1));
      if (level == 5 + world) ComeBackLater(world, level);
      // A driver that throws fails the test here, under the trace of its level, and no later level
      // is tried.
      ASSERT_NO_THROW(WinAndGoOn(level + 1 == Const::LEVELS_COUNT[world]));
      ASSERT_TRUE(profile().IsLevelWon(world, level));
      if (const auto flag = LevelCatalogue::BoardTutorialFlag(world, level);
          flag && (world > 0 || level > 2)) {
        EXPECT_TRUE(profile().IsMessageDisplayed(*flag));
      }
    }
    EXPECT_TRUE(profile().IsMessageDisplayed(LevelCatalogue::LevelMapFlag(world)));
  }

  Arrive(SceneName::World);
  // The arrival above reads the ending, so it has to come before this look at the last line.
  EXPECT_EQ(lines.back(), Replace(Localize("Story.Ending.5"), "{%PlayerName%}", "Robin"));
  EXPECT_EQ(rewardMessages.size(), 61u);
  Restart();
  EXPECT_THAT(profile().worldStatus, testing::Each(WorldStatus::Complete));
  EXPECT_TRUE(profile().IsMessageDisplayed(MessageFlag::GameComplete));
}

}  // namespace
}  // namespace qv
