/*
 * Builds three switch rows, a name field and a note, and keeps the switches and the note in step
 * with the shared GameVariables. A tap changes a variable first, and ShowSwitches then redraws all
 * three rows from the variables, so the rows hold no state of their own. A showing begins in
 * UpdateUserFields, which remembers the grid type, and ends in OnDisable, which queues a save. A
 * new grid type is only flagged in saveGrid here, not applied to a board.
 */
#include "shell/dialogs/settings_dialog_controller.h"

#include <fmt/core.h>

#include "engine/stage.h"
#include "model/game_variables.h"
#include "model/interface_codes.h"
#include "model/user_controller.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/dialog_outcomes.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/name_editor.h"
#include "shell/font_applyer.h"

namespace qv {
namespace {

constexpr float kRowWidth = 740;
// Track and knob share this box, so a switch turns by swapping sprites and nothing has to be
// moved.
constexpr ui::Box kToggleBox{260, 2, 160, 88};

GameVariables& Vars() { return *GameVariables::instance; }

Object& AddRow(Object& sheet, std::string_view name, float y, ui::Action action) {
  Object& row = ui::Hotspot(sheet, name, {0, y, kRowWidth, 136}, std::move(action)).object();
  DialogParts::AddCard(row, "Card", {}).Stretched();
  return row;
}

}  // namespace

// The pictures are added to the row, so row_ must stay declared ahead of them in the class. They
// start with an empty sprite name, and Show gives them their real ones.
SettingsDialogController::Switch::Switch(Object& sheet, std::string_view name, std::string_view key,
                                         float y, ui::Action action)
    : row_(AddRow(sheet, name, y, std::move(action))),
      icon_(ui::Picture(row_, "Icon", "", {-290, 2, 88, 88})),
      track_(ui::Picture(row_, "Track", "", kToggleBox)),
      knob_(ui::Picture(row_, "Knob", "", kToggleBox)) {
  DialogParts::LeftAligned(ui::Label(row_, "Text", key, {-25, 0, 380, 100}, 48));
}

void SettingsDialogController::Switch::Show(bool on, std::string_view icon) {
  icon_.sprite = LoadSprite(fmt::format("ui/icons/{}", icon));
  track_.sprite = LoadSprite(on ? "ui/kit/toggleOn" : "ui/kit/toggleOff");
  knob_.sprite = LoadSprite(on ? "ui/kit/knobOn" : "ui/kit/knobOff");
  ui::Recolor(track_, on ? ColorCode::Yellow : ColorCode::ToggleOff);
}

// The rows are 136 high and 150 apart, which leaves a gap of 14 between them. Their actions
// capture this, so the controller must live as long as they can be tapped.
SettingsDialogController::SettingsDialogController(Object& sheet)
    : musicButton_(sheet, "MusicButton", "Dialog.Music", 175, [this] { OnMusicClick(); }),
      effectsButton_(sheet, "EffectsButton", "Dialog.Effects", 25, [this] { OnEffectsClick(); }),
      toggleButton_(sheet, "GridButton", "Dialog.Grid", -125, [this] { OnToggleGrid(); }),
      restartNote_(
          ui::Label(sheet, "RestartNote", "Dialog.DifficultyNote", {0, -243, kRowWidth, 88}, 34)
              .object()) {
  NameEditor::Create(sheet, {0, 325, kRowWidth, 116});
  DialogParts::AddAnswer(sheet, "CloseButton", "Dialog.Done", 0, DialogOutcomes::OnCancelClick,
                         ui::kPrimary);
}

void SettingsDialogController::OnEnable() {
  Listen(UserController::UserStatusChanged, [this] { UpdateUserFields(); });
  // Listening alone would leave the rows as they last stood, so a showing also refreshes them at
  // once.
  UpdateUserFields();
}

// The dialog may be pushed aside, or the game quit, without its button being tapped.
void SettingsDialogController::OnDisable() {
  if (Vars().dataLoaded) UserController::SaveInQueue();
}

void SettingsDialogController::UpdateUserFields() {
  oldToggleValue_ = Vars().gridType;
  // A showing that was pushed aside leaves it set, and the board would restart for nothing.
  Vars().saveGrid = false;
  ShowSwitches();
}

void SettingsDialogController::ShowSwitches() {
  musicButton_.Show(Vars().musicOn, Vars().musicOn ? "musicOn" : "musicOff");
  effectsButton_.Show(Vars().effectsOn, Vars().effectsOn ? "effectsOn" : "effectsOff");
  toggleButton_.Show(Vars().gridType == GridType::Cells, "grid");
  // The price of a change is told before it is made.
  const bool costsLife = DialogParts::RestartCostsLife();
  // If a restart costs a life, the note stands from the start. Otherwise it waits until the grid
  // type differs from the remembered one and a board is loaded.
  restartNote_.SetActive(costsLife ||
                         (Vars().saveGrid && Stage::instance->IsLoaded(SceneName::Board)));
  restartNote_.Get<FontApplyer>()->SetKey(costsLife ? "Dialog.GridNoteLife"
                                                    : "Dialog.DifficultyNote");
}

void SettingsDialogController::OnMusicClick() {
  AudioController::ButtonTap();
  Vars().musicOn = !Vars().musicOn;
  AudioController::SetMusic(Vars().musicOn);
  ShowSwitches();
}

void SettingsDialogController::OnEffectsClick() {
  // The tap is asked for before SetEffects, so it still falls under the setting that is being
  // left.
  AudioController::ButtonTap();
  Vars().effectsOn = !Vars().effectsOn;
  AudioController::SetEffects(Vars().effectsOn);
  ShowSwitches();
}

void SettingsDialogController::OnToggleGrid() {
  AudioController::ButtonTap();
  Vars().gridType = Vars().gridType == GridType::Plain ? GridType::Cells : GridType::Plain;
  // Compared with the remembered value rather than simply set, so that a second tap takes the
  // change back. Starting from Cells, one tap gives Plain and true, and the next gives Cells and
  // false.
  Vars().saveGrid = Vars().gridType != oldToggleValue_;
  ShowSwitches();
}

}  // namespace qv
