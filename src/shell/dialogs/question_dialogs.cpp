#include "shell/dialogs/question_dialogs.h"

#include "model/game_variables.h"
#include "shell/active_editor.h"
#include "shell/dialogs/dialog_outcomes.h"
#include "shell/dialogs/dialog_parts.h"

namespace qv {
namespace {

using namespace DialogOutcomes;
using DialogParts::AddAnswer;

struct Answer {
  const char* key;
  void (*action)();
};

// Adds what the answer would cost to the question, whenever it costs something.
class Warning : public Component {
 public:
  Warning(Object& question, Object& warning, bool (*applies)())
      : question_(question), warning_(warning), applies_(applies) {}

 private:
  void OnEnable() override {
    const bool warns = applies_();
    warning_.SetActive(warns);
    question_.At(question_.position.x, warns ? 125 : 60);
  }

  Object& question_;
  Object& warning_;
  bool (*applies_)();
};

// Giving up a level costs a life once the player has lives to lose.
bool CostsLife() { return GameVariables::instance->IsMessageDisplayed(MessageFlag::BotArrived); }

bool LosesEdits() { return ActiveEditor::instance && ActiveEditor::instance->hasUnsavedChanges(); }

Object& AddQuestion(Object& sheet, std::string_view icon, std::string_view key,
                    Tint tint = ColorCode::Theme) {
  Object& card = DialogParts::AddCard(sheet, "Emblem", {-265, 60, 200, 200});
  ui::Icon(card.Rotated(4), "Icon", icon, {0, 2}, 140, tint);
  return ui::Label(sheet, "Message", key, {120, 60, 500, 170}, 46).object();
}

void AddWarning(Object& sheet, Object& question, std::string_view name, std::string_view key,
                bool (*applies)()) {
  Text& warning = ui::Label(sheet, name, key, {120, -20, 500, 130}, 34);
  sheet.Add<Warning>(question, warning.object(), applies);
}

void AddAnswers(Object& sheet, Answer no, Answer yes) {
  AddAnswer(sheet, "NoButton", no.key, -192, no.action);
  AddAnswer(sheet, "YesButton", yes.key, 192, yes.action, ui::kPrimary);
}

void BuildGivingUp(Object& sheet, std::string_view icon, std::string_view key, Answer yes) {
  Object& question = AddQuestion(sheet, icon, key);
  AddWarning(sheet, question, "LifeWarning", "Dialog.LifeWarning", CostsLife);
  AddAnswers(sheet, {"Dialog.KeepPlaying", OnCancelClick}, yes);
}

}  // namespace

void BuildRestartDialog(Object& sheet) {
  BuildGivingUp(sheet, "restart", "Dialog.RestartText", {"Dialog.RestartYes", OnRestartClick});
}

void BuildBackDialog(Object& sheet) {
  BuildGivingUp(sheet, "map", "Dialog.BackText", {"Dialog.BackYes", OnBackClick});
}

void BuildExitDialog(Object& sheet) {
  Object& question = AddQuestion(sheet, "exit", "Dialog.ExitText");
  AddWarning(sheet, question, "UnsavedWarning", "Dialog.ExitUnsaved", LosesEdits);
  AddAnswers(sheet, {"Dialog.ExitNo", OnCancelClick}, {"Dialog.ExitYes", OnExitOkClick});
}

void BuildSaveChangesDialog(Object& sheet) {
  AddQuestion(sheet, "shop", "Dialog.SaveChangesText");
  AddAnswers(sheet, {"Dialog.SaveChangesNo", OnShopNoClick},
             {"Dialog.SaveChangesYes", [] { OnSaveShopClick(true); }});
}

void BuildRateGameDialog(Object& sheet) {
  AddQuestion(sheet, "heart", "Dialog.RateText", ColorCode::Red);
  AddAnswer(sheet, "OkButton", "Dialog.Done", 0, OnCancelClick, ui::kPrimary);
}

}  // namespace qv
