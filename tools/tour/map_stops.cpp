/*
 * Pictures the world map and the level maps at several stages of the game. Progress is written
 * into the profile by MapPlay::AdvanceTo instead of being played, and only the first visit goes
 * through the lesson as a new player would. Where things move on the map, the waits choose the
 * moment.
 */
#include "driver/lesson_play.h"
#include "driver/map_play.h"
#include "engine/camera.h"
#include "engine/localization.h"
#include "model/interface_codes.h"
#include "shell/game_controller.h"
#include "tour/tour.h"

namespace qv {
namespace {

constexpr int kLastWorld = Const::WORLDS_COUNT_FOR_DATA_REF - 1;
constexpr int kWelcomeLines = 3;

void OpenWorldMap(Tour& tour, int world, int level) {
  tour.StartAs([=](Profile& profile) {
    Profiles::Veteran(profile);
    MapPlay::AdvanceTo(profile, world, level);
  });
  tour.GoTo(SceneName::World);
}

const TourStop firstVisit("world-first", [](Tour& tour) {
  tour.StartAs();
  tour.GoTo(SceneName::World);
  // One answer for each welcome line; a line left standing would lie over the picture.
  for (int line = 0; line < kWelcomeLines; ++line) LessonPlay::Answer(tour);
  tour.Wait(1);
  tour.Shot("world-first");
  LessonPlay::Followed followed;
  LessonPlay::FollowOnce(tour, followed);
  tour.WaitForScene(SceneName::Level);
  LessonPlay::Answer(tour);
  tour.Wait(1);
  tour.Shot("world-first-levels");
});

const TourStop midGame("world-mid", [](Tour& tour) {
  OpenWorldMap(tour, 4, 9);
  tour.Shot("world-mid");
  tour.Tap(MapPlay::WorldPlace(tour, 2));
  int shot = 0;
  // Each wait counts from the picture before, so the five fall 0.3, 0.65, 1.5, 2.45 and 2.75 s
  // after the tap.
  for (const float seconds : {0.3f, 0.35f, 0.85f, 0.95f, 0.3f}) {
    tour.Wait(seconds);
    tour.Shot(fmt::format("world-trip{}", ++shot));
  }
});

const TourStop allOpen("world-open", [](Tour& tour) {
  OpenWorldMap(tour, kLastWorld, 20);
  tour.Shot("world-open");
  // Zooms out as far as the camera goes, then moves it to one end of its limits and to the other.
  Camera::instance->ResizeTo(Camera::instance->maxSize);
  Camera::instance->MoveTo(Camera::instance->limits->max);
  tour.Shot("world-open-top");
  Camera::instance->MoveTo(Camera::instance->limits->min);
  tour.Shot("world-open-bottom");
});

const TourStop levelMaps("levels", [](Tour& tour) {
  tour.StartAs(Profiles::Veteran);
  for (int world = 0; world <= kLastWorld; ++world) {
    // Progress differs from world to world, from 5 in the first to 9 in the fifth, so the maps are
    // not all pictured at the same level.
    MapPlay::AdvanceTo(tour.profile(), world, 5 + world);
    tour.GoTo(SceneName::Level);
    tour.Wait(1);
    tour.Shot(fmt::format("levels-{:02}", world + 1));
    // The mascot at the other end of his glide.
    tour.Wait(3.8f);
    tour.Shot(fmt::format("levels-{:02}-late", world + 1));
  }
});

// What the button of a level whose file is damaged says.
const TourStop damagedLevel("level-damaged", [](Tour& tour) {
  tour.StartAs(Profiles::Veteran);
  MapPlay::AdvanceTo(tour.profile(), 0, 5);
  tour.GoTo(SceneName::Level);
  tour.Wait(1);
  // The message is raised directly, with 3 in place of the level mark, so no level file has to be
  // damaged for it.
  GameController::ShowMessage(Replace(Localize("Msg.LevelDamaged"), "{%Level%}", "3"),
                              ToastMode::Error, 4.0f);
  tour.Wait(0.5f);
  tour.Shot("level-damaged");
});

}  // namespace
}  // namespace qv
