/*
 * Pictures the dialogs over the board and over the map. Visit opens most of them by type, waits,
 * shoots and closes them again, while start-up, pause and the defeat on time come up by other
 * means and are shot directly. Between visits the stops change the live profile, and the next
 * dialog opens on that state, so the order of the lines within a stop matters.
 */
#include "driver/board_play.h"
#include "progression/lives_manager.h"
#include "progression/timer_button.h"
#include "shell/dialogs/panels_controller.h"
#include "tour.h"

namespace qv {
namespace {

// The two DontAutoOpen flags are in place before the game starts, as a dialog that opened by
// itself would lie over the one to be pictured.
void DressedVeteran(Profile& profile) {
  Profiles::Veteran(profile);
  profile.calendarDontAutoOpen = profile.kinderDontAutoOpen = true;
  profile.glimos = 245;
  profile.glimoHat = 3;
  profile.glimoBeard = 7;
  profile.glimoWeapon = 2;
  profile.glimoHatColor = 4;
}

// The wait has to last until the dialog has come in: 1.2 s by default, but 4.5 s for the end of
// the game. The half second at the end lets it leave before the next one opens.
void Visit(Tour& tour, int dialogType, std::string_view name, float seconds = 1.2f) {
  PanelsController::instance->ShowDialog(dialogType);
  tour.Wait(seconds);
  tour.Shot(fmt::format("dialog-{}", name));
  PanelsController::instance->HideDialog();
  tour.Wait(0.5f);
}

const TourStop startUp("dialog-start-up", [](Tour& tour) {
  tour.Start();
  tour.Wait(1.5f);
  tour.Shot("dialog-first-run");
  // Tapped while the name is still empty, to picture the answer to that.
  tour.Tap("SaveNameButton");
  tour.Wait(0.3f);
  tour.Shot("dialog-first-run-no-name");
  // Typed in two parts, so that the picture falls in the middle of the name; the newline then ends
  // the entry.
  tour.Type("Rob");
  tour.Wait(1);
  tour.Shot("dialog-first-run-typing");
  tour.Type("in\n");
  tour.Start();
  tour.Wait(1.8f);
  tour.Shot("dialog-loading");
  // Set before Start, so that the next run begins on a display with this limit.
  tour.options.display.maxTextureSize = 2048;
  tour.Start();
  tour.Wait(1.5f);
  tour.Shot("dialog-not-supported");
});

const TourStop onTheBoard("dialog-board", [](Tour& tour) {
  tour.StartAs(DressedVeteran);
  tour.GoTo(SceneName::Board);
  Visit(tour, DialogType::Restart, "restart");
  Visit(tour, DialogType::Back, "back");
  Visit(tour, DialogType::Difficulty, "difficulty");
  // Each status is written before the dialog that goes with it: won on easy for the victory, on
  // normal for the world, on hard for the whole game.
  tour.profile().SelectedLevelStatus() = LevelStatus::WonEasy;
  Visit(tour, DialogType::Victory, "victory", 1.05f);
  tour.profile().SelectedLevelStatus() = LevelStatus::WonNormal;
  Visit(tour, DialogType::WorldComplete, "world-complete", 2);
  tour.profile().SelectedLevelStatus() = LevelStatus::WonHard;
  Visit(tour, DialogType::ChallengesComplete, "game-complete", 4.5f);
  // Comes last because nothing in this stop takes the pause off again.
  PanelsController::instance->GamePause(true);
  tour.Frames();
  tour.Shot("dialog-pause");
});

// Every unread badge up under a dialog's shade.
const TourStop badges("dialog-badges", [](Tour& tour) {
  tour.StartAs(DressedVeteran);
  tour.GoTo(SceneName::Board);
  PutUpEveryBadge();
  Visit(tour, DialogType::Back, "back-badges");
});

// A level lost by its bombs, and the timed one of the first world lost on time.
const TourStop defeat("dialog-defeat", [](Tour& tour) {
  tour.StartAs(DressedVeteran);
  tour.GoTo(SceneName::Board);
  Visit(tour, DialogType::Defeat, "defeat", 2);
  BoardPlay::OpenLevel(tour, 0, 10, DifficultyCode::Hard);
  const Hint move = BoardPlay::Current().hintBombs.hints.front();
  BoardPlay::Throw(tour, move.bombType, move.bombStrength, move.row, move.col);
  // Only one move of the solution was thrown, and the wait outlasts the clock: a limit of 60 s
  // makes it 62 s.
  tour.Wait(ActiveBoard::instance->currentLevelObject().getLimitedTimeValue() + 2);
  tour.Shot("dialog-defeat-time");
});

// Once a bomb has been thrown, a change that restarts the level says what it costs.
const TourStop costs("dialog-costs", [](Tour& tour) {
  tour.StartAs(DressedVeteran);
  BoardPlay::OpenLevel(tour, 0, 20, DifficultyCode::Hard);
  const Hint move = BoardPlay::Current().hintBombs.hints.front();
  BoardPlay::Throw(tour, move.bombType, move.bombStrength, move.row, move.col);
  Visit(tour, DialogType::Settings, "settings-costs");
  Visit(tour, DialogType::Difficulty, "difficulty-costs");
  Visit(tour, DialogType::Exit, "exit-costs");
});

const TourStop onTheMap("dialog-map", [](Tour& tour) {
  tour.StartAs(DressedVeteran);
  tour.GoTo(SceneName::World);
  Visit(tour, DialogType::Exit, "exit");
  Visit(tour, DialogType::Settings, "settings");
  Visit(tour, DialogType::SaveChanges, "save-changes");
  Visit(tour, DialogType::RateGame, "rate");
  Visit(tour, DialogType::Stories, "stories");

  Profile& profile = tour.profile();
  Visit(tour, DialogType::Profile, "profile");
  profile.currentLives = 0;
  // Called after the lives have dropped to 0, so that it starts from the empty count.
  LivesManager::instance->RestartRegeneration();
  Visit(tour, DialogType::Profile, "profile-no-lives");

  Visit(tour, DialogType::Extractor, "extractor-off");
  profile.bonusExpiryDate = DateTime::Now() + TimeSpan::FromDays(2);
  Visit(tour, DialogType::Extractor, "extractor-on");

  profile.kinderType = SurpriseEggType::Egg3;
  profile.kinderReward = "1,0,2,0,12,1";
  // Starts the wait for the egg afresh. The first picture shows it running, and skipping 3600
  // seconds brings the second to the egg that is ready.
  TimerButton::ResetTimer(TimerButtonIDs::Kinder1);
  Visit(tour, DialogType::SurpriseEgg, "egg-waiting");
  tour.SkipTime(3600);
  Visit(tour, DialogType::SurpriseEgg, "egg-ready");
});

}  // namespace
}  // namespace qv
