// A save that the game wrote, then damaged by hand, as a player's disk or a curious player might.
#include <fmt/core.h>

#include <regex>

#include "driver/board_play.h"
#include "driver/lesson_play.h"
#include "driver/map_play.h"
#include "engine/localization.h"
#include "game_test.h"
#include "model/date_time.h"
#include "model/json_util.h"
#include "model/user_controller.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace qv {
namespace {

class DamagedSave : public GameTest {
 protected:
  // Waits for a scene, and does what its lessons ask.
  void Arrive(std::string_view scene) {
    WaitForScene(scene);
    Wait(2);
    LessonPlay::Follow(*this);
  }

  static constexpr char kWonBadge[] = "CanvasLevel/Level1/Difficulty/Stars";
};

TEST_F(DamagedSave, GivesWayToTheBackupAndThePlayerIsTold) {
  Start();
  LessonPlay::ToFirstBoard(*this, "Robin");
  LessonPlay::PlayLevel(*this);
  ASSERT_TRUE(profile().IsLevelWon(0, 0));

  // The backup is taken as a level is opened from its map.
  Restart();
  Tap("PlayButton");
  Arrive(SceneName::World);
  Tap(MapPlay::WorldPlace(*this, 0));
  Arrive(SceneName::Level);
  ASSERT_TRUE(Shows(kWonBadge));
  Tap(MapPlay::LevelButton(*this, 1));
  const CivilTime now = DateTime::Now().Local();
  const std::string backedUp = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", now.year, now.month,
                                           now.day, now.hour, now.minute);
  const int glimos = profile().glimos;
  WaitForScene(SceneName::Board);
  Quit();

  std::string backup, damaged;
  {
    Preferences store(dataDir());
    backup = store.GetString(UserController::BACKUP_NAME);
    const std::string save = store.GetString(UserController::SAVE_NAME);
    damaged = std::regex_replace(save, std::regex(R"("glimos":\d+)"), R"("glimos":99999)");
    ASSERT_NE(damaged, save);
    store.SetString(UserController::SAVE_NAME, damaged);
  }
  SkipTime(3600);
  Start();
  WaitForTitle();
  EXPECT_TRUE(ShowsText(Replace(Localize("Msg.SaveRestored"), "{%Date%}", backedUp)));
  Tap("PlayButton");
  Arrive(SceneName::World);
  Tap(MapPlay::WorldPlace(*this, 0));
  Arrive(SceneName::Level);
  EXPECT_TRUE(Shows(kWonBadge));
  EXPECT_EQ(profile().glimos, glimos);
  Quit();
  {
    const Preferences store(dataDir());
    EXPECT_EQ(store.GetString(UserController::BACKUP_NAME), backup);
    EXPECT_EQ(store.GetString(UserController::DAMAGED_NAME), damaged);
  }

  // The restored profile is the save now.
  Start();
  WaitForTitle();
  const std::string notice = Localize("Msg.SaveRestored");
  EXPECT_FALSE(ShowsText(notice.substr(0, notice.find("{%"))));
  EXPECT_TRUE(profile().IsLevelWon(0, 0));
}

// A player who taps Play at once still has the whole time to read why the game begins afresh.
TEST_F(DamagedSave, TheNoticeOutlastsAnEarlyTapOnPlay) {
  StartAs(Profiles::Veteran);
  Quit();
  {
    Preferences store(dataDir());
    store.SetString(UserController::SAVE_NAME, "{" + store.GetString(UserController::SAVE_NAME));
  }
  Start();
  WaitForTitle();
  const std::string notice = Localize("Msg.SaveDamaged");
  ASSERT_TRUE(ShowsText(notice));
  Wait(0.3f);
  Tap("PlayButton");
  WaitForScene(SceneName::World);
  EXPECT_TRUE(ShowsText(notice));
  Wait(4);
  EXPECT_TRUE(ShowsText(notice));
  Wait(5);
  EXPECT_FALSE(ShowsText(notice));
}

// A power cut can take the store's log with it, but not what the file itself holds by then.
TEST_F(DamagedSave, ALostLogCostsNeitherAWonLevelNorWhatCameBeforeFocusWasLost) {
  const auto withoutTheLog = [this] {
    TemporaryFolder copy;
    EXPECT_TRUE(WriteFileAtomically(copy.path() + "/preferences.db",
                                    *ReadFile(dataDir() + "/preferences.db"), Flush::No));
    Profile stored;
    EXPECT_TRUE(JsonUtil::ReadProfile(Preferences(copy.path()).GetString(UserController::SAVE_NAME),
                                      stored));
    return stored;
  };
  StartAs([](Profile& edited) {
    Profiles::Veteran(edited);
    MapPlay::AdvanceTo(edited, 2, 4);
  });
  BoardPlay::OpenLevel(*this, 2, 4);
  BoardPlay::PlayToWin(*this);
  EXPECT_TRUE(withoutTheLog().IsLevelWon(2, 4));

  profile().glimos = 777;
  UserController::SaveInQueue();
  Send({.kind = InputEvent::Kind::FocusLost});
  EXPECT_EQ(withoutTheLog().glimos, 777);
}

}  // namespace
}  // namespace qv
