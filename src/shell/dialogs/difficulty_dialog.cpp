#include "shell/dialogs/difficulty_dialog.h"

#include "engine/localization.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/dialog_outcomes.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

struct Row {
  const char* button;
  const char* icon;
  const char* nameKey;
  const char* textKey;
};
// In the order of DifficultyCode::All.
constexpr Row kRows[] = {{"EasyButton", "easy", "__Sys.DiffEasy", "Dialog.EasyText"},
                         {"NormalButton", "normal", "__Sys.DiffNormal", "Dialog.NormalText"},
                         {"HardButton", "hard", "__Sys.DiffHard", "Dialog.HardText"}};

}  // namespace

DifficultyDialog::DifficultyDialog(Object& sheet) {
  for (int i = 0; i < std::ssize(kRows); ++i) {
    const Row& row = kRows[i];
    Object& key = ui::Key(sheet, row.button, {0, 315 - 190.0f * i, 740, 174}, [this, i] {
                    OnSelectDifficultyClick(i);
                  }).object();
    ui::Icon(key, "Icon", row.icon, {-280, 8}, 116);
    choices_[i] = {key.GetInChildren<Image>(), &ui::Value(key, "Text", {65, 42, 540, 64}, 52)};
    ui::Label(key, "Description", row.textKey, {65, -24, 540, 70}, 32);
  }
  ui::Label(sheet, "Note", "Dialog.DifficultyNote", {0, -232, 740, 110}, 34);
  DialogParts::AddAnswer(sheet, "DoneButton", "Dialog.Done", 0, DialogOutcomes::OnCancelClick,
                         ui::kPrimary);
}

void DifficultyDialog::OnSelectDifficultyClick(int index) {
  AudioController::ButtonTap();
  GameVariables::instance->selectedDifficulty = DifficultyCode::All.at(index);
  Refresh();
  OptionsController::instance->UpdateDiffButtonImage();
  UserController::SaveInQueue();
}

void DifficultyDialog::Refresh() {
  for (int i = 0; i < std::ssize(kRows); ++i) {
    const bool chosen = GameVariables::instance->selectedDifficulty == DifficultyCode::All[i];
    const std::string name = Localize(kRows[i].nameKey);
    choices_[i].name->text = chosen ? "> " + name + " <" : name;
    ui::Recolor(*choices_[i].face, chosen ? ColorCode::Theme : ColorCode::GridHintPlain);
  }
}

}  // namespace qv
