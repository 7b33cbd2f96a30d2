/*
 * Shows one key for each difficulty and stores the tapped one in the player's variables. A tap
 * goes through OnSelectDifficultyClick, which writes the choice, repaints the keys, updates the
 * button in the options and queues a save. Refresh reads the stored choice back rather than
 * keeping a copy, and also runs whenever the dialog is enabled, so the marked key follows the
 * stored value.
 */
#include "shell/dialogs/difficulty_dialog.h"

#include "engine/localization.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "shell/active_board.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/dialog_outcomes.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/font_applyer.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

struct Row {
  const char* button;
  const char* icon;
  const char* textKey;
};
// In the order of DifficultyCode::All.
constexpr Row kRows[] = {{"EasyButton", "easy", "Dialog.EasyText"},
                         {"NormalButton", "normal", "Dialog.NormalText"},
                         {"HardButton", "hard", "Dialog.HardText"}};

}  // namespace

DifficultyDialog::DifficultyDialog(Object& sheet) {
  // The index ties a row to its entry in choices_ and is what the key's action passes on, so
  // choices_ must be as long as kRows. The keys stand at y 315, 125 and -65.
  for (int i = 0; i < std::ssize(kRows); ++i) {
    const Row& row = kRows[i];
    Object& key = ui::Key(sheet, row.button, {0, 315 - 190.0f * i, 740, 174}, [this, i] {
                    OnSelectDifficultyClick(i);
                  }).object();
    ui::Icon(key, "Icon", row.icon, {-280, 8}, 116);
    choices_[i] = {key.GetInChildren<Image>(), &ui::Value(key, "Text", {65, 42, 540, 64}, 52)};
    ui::Label(key, "Description", row.textKey, {65, -24, 540, 70}, 32);
  }
  note_ = &ui::Label(sheet, "Note", "Dialog.DifficultyNote", {0, -232, 740, 110}, 34).object();
  DialogParts::AddAnswer(sheet, "DoneButton", "Dialog.Done", 0, DialogOutcomes::OnCancelClick,
                         ui::kPrimary);
}

void DifficultyDialog::OnSelectDifficultyClick(int index) {
  AudioController::ButtonTap();
  // An index out of range skips only the store; the sound, the refresh and the save still happen.
  if (index >= 0 && index < std::ssize(DifficultyCode::All)) {
    GameVariables::instance->selectedDifficulty = DifficultyCode::All[index];
  }
  Refresh();
  OptionsController::instance->UpdateDiffButtonImage();
  UserController::SaveInQueue();
}

void DifficultyDialog::Refresh() {
  // Off the board there is no level to start again.
  note_->SetActive(ActiveBoard::instance != nullptr);
  // Chosen at each refresh, because whether leaving costs a life depends on the state of the board
  // at that moment.
  note_->Get<FontApplyer>()->SetKey(DialogParts::RestartCostsLife() ? "Dialog.DifficultyNoteLife"
                                                                    : "Dialog.DifficultyNote");
  for (int i = 0; i < std::ssize(kRows); ++i) {
    const int difficulty = DifficultyCode::All[i];
    const bool chosen = GameVariables::instance->selectedDifficulty == difficulty;
    const std::string name = Localize(DifficultyCode::NameKey(difficulty));
    choices_[i].name->text = chosen ? "> " + name + " <" : name;
    ui::Recolor(*choices_[i].face, chosen ? ColorCode::Theme : ColorCode::GridHintPlain);
  }
}

}  // namespace qv
