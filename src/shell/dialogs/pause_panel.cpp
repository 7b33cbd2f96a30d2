/*
 * Covers the game with a veil and a single Resume button while time stands still. Going to the
 * background pauses timed levels only, but GamePause itself works anywhere and both ways. It
 * switches time, the panel, the panel events and the sound together, so a pause should not be set
 * through just one of them.
 */
#include "shell/dialogs/pause_panel.h"

#include "engine/application.h"
#include "engine/stage.h"
#include "engine/time.h"
#include "model/game_variables.h"
#include "model/level.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/panels_controller.h"

namespace qv {
namespace {

bool IsOnTimedLevel() {
  const Profile& profile = *GameVariables::instance;
  // The level is looked up only once the board is known to be loaded; otherwise the selection need
  // not be a level in play.
  return Stage::instance->IsLoaded(SceneName::Board) &&
         Util::GetLevelObject(profile.selectedWorld, profile.selectedLevel).hasLimitedTime();
}

}  // namespace

PausePanel::PausePanel(Object& root)
    : panel_(Canvas::Create(root, "PausePanel", CanvasOrder::Pause).object().Hidden()) {
  // Nearly opaque, or the pause would be free time to think.
  ui::Blocker(panel_, "Veil", 0.96f);
  Object& sheet = DialogParts::AddSheet(panel_, "Sheet", {860, 700}, "Dialog.Paused");
  Object& hourglass =
      ui::Picture(sheet, "Hourglass", "ui/dialogs/hourglass", {0, 130, 250, 250}).object();
  ui::Hover(hourglass, 0, 6, 3);
  // The pause sets the time scale to 0, which would freeze the hourglass too if it ran on scaled
  // time.
  hourglass.Get<Animator>()->unscaledTime = true;
  ui::Label(sheet, "Message", "Dialog.PausedText", {0, -75, 720, 130}, 44);
  DialogParts::AddAnswer(
      sheet, "ResumeButton", "Dialog.Resume", 0, [this] { GamePause(false); }, ui::kPrimary, 480);
}

void PausePanel::OnEnable() {
  Listen(Application::Paused, [this](bool) {
    if (IsOnTimedLevel()) GamePause(true);
  });
}

void PausePanel::GamePause(bool isPaused) {
  PanelsController& panels = *PanelsController::instance;
  Time::SetScale(isPaused ? 0 : 1);
  if (isPaused) {
    panels.RaisePanelIn();
  } else {
    panels.RaisePanelOut();
  }
  panel_.SetActive(isPaused);
  // Sound is touched only where the player has it on. Otherwise resuming would switch on music or
  // effects that were turned off.
  if (GameVariables::instance->musicOn) AudioController::SetMusic(!isPaused);
  if (GameVariables::instance->effectsOn) AudioController::SetEffects(!isPaused);
}

}  // namespace qv
