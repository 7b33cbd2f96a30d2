// The top bar in each scene, at its emptiest and at its fullest.
#include "progression/notification_controller.h"
#include "shell/top_bar/options_controller.h"
#include "tour/tour.h"

namespace qv {
namespace {

// The common start of these stops, except for the first level, which needs a new player. Fullest
// calls it first and then overwrites the amounts it wants larger.
void Settled(Profile& profile) {
  Profiles::Veteran(profile);
  profile.kinderDontAutoOpen = true;
  profile.glimos = 245;
  profile.glimoHat = 3;
}

void Title(Tour& tour) {
  tour.StartAs(Settled);
  tour.Shot("topbar-title");
  tour.Tap("LanguageButton");
  // Gives the list of languages time to open before the picture.
  tour.Wait(0.4f);
  tour.Shot("topbar-languages");
}

void Places(Tour& tour) {
  tour.StartAs(Settled);
  for (const char* scene : {SceneName::World, SceneName::Level, SceneName::Shop,
                            SceneName::Developer, SceneName::About}) {
    tour.GoTo(scene);
    tour.Shot(fmt::format("topbar-{}", scene));
  }
  NotificationController::instance->AppendNotification(ShopCategory::Hat, 1);
  // The notification arrives while the bar is already up, so the bar is told to look again before
  // the menu is opened.
  OptionsController::instance->UpdateNotificationLEDs();
  tour.Tap("MenuButton");
  tour.Wait(0.4f);
  tour.Shot("topbar-menu");
}

void FirstLevel(Tour& tour) {
  // Without a set-up the profile is a new player's, which shows the bar at its barest.
  tour.StartAs();
  tour.GoTo(SceneName::Board);
  tour.Shot("topbar-first-level");
}

void Fullest(Tour& tour) {
  tour.StartAs([](Profile& profile) {
    Settled(profile);
    for (const int flag : {MessageFlag::DifficultyButtonUsed, MessageFlag::ExtractorButtonUsed,
                           MessageFlag::StoriesButtonUsed}) {
      profile.messagesStatus[flag] = 0;
    }
    profile.selectedLevel = 10;
    profile.selectedDifficulty = DifficultyCode::Hard;
    // Stands after the level and the difficulty are chosen, because it is the status of that
    // selection that is written.
    profile.SelectedLevelStatus() = LevelStatus::WonNormal;
    profile.glimos = 12480;
    profile.extraLives = 5;
    profile.currentLives = 12;
    profile.kinderType = SurpriseEggType::Egg2;
    profile.kinderReward = "1,0,0,0,5,0";
  });
  tour.GoTo(SceneName::Board);
  // The rest is set on the live bar, so it has to wait until the board is open. The half second
  // after it lets the bar settle.
  OptionsController& bar = *OptionsController::instance;
  bar.SetStatusNoWin(true);
  bar.SetStatusStyleItem(true);
  bar.UpdateHintBombsValue(3);
  bar.SetPuP({true, true, true, true, true});
  tour.Wait(0.5f);
  tour.Shot("topbar-fullest");
}

// The names share a beginning, so --only topbar- visits all four and --only topbar-first the
// third.
const TourStop title("topbar-title", Title);
const TourStop places("topbar-places", Places);
const TourStop firstLevel("topbar-first-level", FirstLevel);
const TourStop fullest("topbar-fullest", Fullest);

}  // namespace
}  // namespace qv
