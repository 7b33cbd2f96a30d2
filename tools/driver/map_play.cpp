/*
 * Moves a Driver between the maps by tapping places and waiting for the scene that follows, so
 * TravelToWorld comes before OpenLevel. AdvanceTo uses no taps: it rewrites a profile's progress
 * directly.
 */
#include "driver/map_play.h"

#include "engine/stage.h"
#include "model/interface_codes.h"
#include "progression/maps/ray_caster_world.h"

namespace qv::MapPlay {

Object& WorldPlace(Driver& driver, int world) {
  return driver.Get(fmt::format("CanvasWorld/{}", PlaceName::Worlds.at(world)));
}

Object& LevelButton(Driver& driver, int level) {
  return driver.Get(fmt::format("CanvasLevel/Level{}", level + 1));
}

void TravelToWorld(Driver& driver, int world) {
  // The title screen needs one more tap; from the world map this step is skipped.
  if (Stage::instance->activeScene() == SceneName::Welcome) driver.Tap("WelcomeCanvas/PlayButton");
  driver.WaitForScene(SceneName::World);
  driver.Tap(WorldPlace(driver, world));
  driver.WaitForScene(SceneName::Level);
}

void OpenLevel(Driver& driver, int level) {
  driver.Tap(LevelButton(driver, level));
  driver.WaitForScene(SceneName::Board);
}

void AdvanceTo(Profile& profile, int world, int level) {
  for (int w = 0; w < Const::WORLDS_COUNT_FOR_DATA_REF; ++w) {
    profile.worldStatus[w] = w < world    ? WorldStatus::Complete
                             : w == world ? WorldStatus::Open
                                          : WorldStatus::Locked;
    profile.levelStatus[w].fill(LevelStatus::Locked);
    // For world 2, level 3: worlds 0 and 1 are won throughout, world 2 has levels 0 to 2 won, and
    // later worlds have none.
    const int won = w < world ? Const::LEVELS_COUNT[w] : w == world ? level : 0;
    for (int l = 0; l < won; ++l) {
      profile.levelStatus[w][l] =
          LevelStatus::WonOn(DifficultyCode::All[l % DifficultyCode::All.size()]);
    }
  }
  profile.selectedWorld = world;
  profile.selectedLevel = level;
  // Must follow the two selections above, which decide whose status this is.
  profile.SelectedLevelStatus() = LevelStatus::Open;
}

}  // namespace qv::MapPlay
