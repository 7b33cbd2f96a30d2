/*
 * Pictures the stories dialog and the reward calendar over the world map. Quest progress goes
 * straight into StoryController, so part-done, complete and claimed stories can be shown without
 * any play.
 */
#include "progression/calendar/calendar_controller.h"
#include "progression/quests/story_controller.h"
#include "shell/top_bar/options_controller.h"
#include "tour/tour.h"

namespace qv {
namespace {

void StartOnTheWorldMap(Tour& tour, int calendarDay = 0) {
  tour.StartAs([calendarDay](Profile& profile) {
    Profiles::Veteran(profile);
    profile.rewardCurrentDay = calendarDay;
  });
  tour.GoTo(SceneName::World);
}

void Shoot(Tour& tour, std::string_view name) {
  tour.Wait(0.8f);
  tour.Shot(name);
}

const TourStop stories("stories", [](Tour& tour) {
  StartOnTheWorldMap(tour);
  StoryController& controller = *StoryController::instance;
  OptionsController::instance->OnShowStoriesDialog();
  Shoot(tour, "stories-daily");

  tour.Tap("MonthlyButton");
  // Each quest is given a third more than the one before: nothing for the first, the whole target
  // for the fourth. A target of 30 on the second quest gives 30 * 1 / 3 = 10.
  int thirds = 0;
  for (const Quest& quest : controller.QuestsOf(kMonthlyStory)) {
    controller.UpdateQuest(quest.questId, quest.questTarget * thirds++ / 3);
  }
  Shoot(tour, "stories-monthly");

  tour.Tap("DailyButton");
  tour.profile().oldLevelStatus = LevelStatus::Open;
  for (const Quest& quest : controller.QuestsOf(kDailyStory)) {
    controller.UpdateQuest(quest.questId, quest.questTarget);
  }
  Shoot(tour, "stories-complete");
  tour.Tap("CollectStory");
  Shoot(tour, "stories-claimed");
});

const TourStop calendar("calendar", [](Tour& tour) {
  // The profile counts days from 0, so 4 makes Day5 the one to tap.
  StartOnTheWorldMap(tour, 4);
  CalendarController::instance->ShowCalendar();
  Shoot(tour, "calendar-ready");
  tour.Tap("Day5");
  Shoot(tour, "calendar-waiting");
  tour.Wait(2);
  tour.Reveal(tour.Get("Day15"));
  Shoot(tour, "calendar-end");
});

}  // namespace
}  // namespace qv
