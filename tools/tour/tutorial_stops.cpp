// The dialogues: every speaker's layout, the story's two ends, and the lessons step by step.
#include "driver/board_play.h"
#include "driver/lesson_play.h"
#include "model/level_catalogue.h"
#include "tour/tour.h"
#include "tutorial/event_manager.h"

namespace qv {
namespace {

// Waited before each picture of a request, and twice over after an event is triggered.
constexpr float kSettle = 0.9f;

// Takes a picture before each of the first things that the player is asked to do.
void ShootRequests(Tour& tour, std::string_view name, int count) {
  // Shared by all the FollowOnce calls below, so it must outlive a single pass of the loop.
  LessonPlay::Followed followed;
  for (int request = 1; request <= count; ++request) {
    tour.Wait(kSettle);
    tour.Shot(fmt::format("{}-{}", name, request));
    // Following comes after the picture, so the last request is carried out too. The callers rely
    // on this when they wait for the next scene.
    LessonPlay::FollowOnce(tour, followed);
  }
}

void ShootEvent(Tour& tour, std::string_view event, std::string_view name) {
  EventManager::TriggerEvent(event);
  tour.Wait(2 * kSettle);
  tour.Shot(fmt::format("dialogue-{}", name));
}

const TourStop kStory("story", [](Tour& tour) {
  tour.StartAs();
  tour.GoTo(SceneName::World);
  ShootRequests(tour, "story-welcome", 4);
  tour.WaitForScene(SceneName::Level);
  ShootRequests(tour, "story-first-map", 2);
  tour.WaitForScene(SceneName::Board);
  // Set before World is entered again, as the requests shot there are those of the ending.
  Tour::profile().gameComplete = true;
  tour.GoTo(SceneName::World);
  ShootRequests(tour, "story-ending", 5);
});

const TourStop kLessons("lesson", [](Tour& tour) {
  struct Lesson {
    int world, level, requests;
  };
  // World and level count from 0, the picture names from 1: {0, 6, 9} gives lesson-w01l07-1 to
  // lesson-w01l07-9.
  constexpr Lesson kShown[] = {{0, 0, 3},  {0, 1, 1},  {0, 2, 3},  {0, 3, 2},  {0, 6, 9},
                               {0, 10, 4}, {0, 13, 2}, {0, 16, 3}, {0, 20, 3}, {1, 1, 5},
                               {1, 16, 1}, {2, 0, 5},  {3, 1, 1},  {4, 2, 1},  {5, 1, 1},
                               {6, 0, 1},  {7, 0, 2}};
  tour.StartAs(Profiles::Veteran);
  for (const auto [world, level, requests] : kShown) {
    // Clears the mark of this lesson before the level opens. The flag is dereferenced unchecked,
    // so each row of kShown must name a board that has one.
    Tour::profile().messagesStatus[*LevelCatalogue::BoardTutorialFlag(world, level)] = 0;
    BoardPlay::OpenLevel(tour, world, level);
    ShootRequests(tour, fmt::format("lesson-w{:02}l{:02}", world + 1, level + 1), requests);
  }
});

const TourStop kDialogues("dialogue", [](Tour& tour) {
  constexpr std::pair<const char*, const char*> kOnBoard[] = {
      {"Tutorial_2_15", "vase"},          {"Tutorial_3_13", "coconut"},
      {"Tutorial_4_15", "cone"},          {"Tutorial_5_13", "gate"},
      {"Tutorial_6_14", "cannon"},        {"Tutorial_7_15", "boiler"},
      {"Tutorial_8_14", "station"},       {"EventAfterBossW11L30", "boss"},
      {"EventUnlockHat01", "style-item"}, {"EventGiveGlimos01", "glimos"},
      {"EventResetHints", "reset-hints"}, {"SeeAd", "television"}};
  tour.StartAs(Profiles::Veteran);
  for (const auto& [event, name] : kOnBoard) {
    // Opened anew for each event, so that no dialogue is shot on top of the one before.
    BoardPlay::OpenLevel(tour, 1, 14);
    ShootEvent(tour, event, name);
  }
  tour.GoTo(SceneName::Shop);
  ShootEvent(tour, "106", "shop");
  tour.GoTo(SceneName::Developer);
  ShootEvent(tour, "BuyHintBombs", "market");
});

}  // namespace
}  // namespace qv
