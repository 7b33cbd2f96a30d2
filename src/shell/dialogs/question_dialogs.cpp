/*
 * Fills a given sheet with a picture, a sentence and one or two answer buttons, for five different
 * dialogs. The answers are plain function pointers that the buttons run, so no choice is stored
 * here. Where an answer may cost the player something, a component on the sheet picks the warning
 * to show. It does so whenever it is enabled, because the conditions can change after the sheet is
 * built.
 */
#include "shell/dialogs/question_dialogs.h"

#include <vector>

#include "model/game_variables.h"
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

struct WarningLine {
  const char* name;
  const char* key;
  bool (*applies)();
};

// Adds what the answer would cost to the question, whenever it costs something. At most one of
// its lines applies at a time.
class Warning : public Component {
 public:
  Warning(Object& question, std::vector<std::pair<Object*, bool (*)()>> lines)
      : question_(question), lines_(std::move(lines)) {}

 private:
  void OnEnable() override {
    bool warns = false;
    for (const auto& [line, applies] : lines_) {
      // The first line that applies wins and the later conditions are not even asked, so the order
      // of the list is the order of importance. In the exit dialog the lost life therefore hides
      // the note on unsaved edits.
      const bool shown = !warns && applies();
      line->SetActive(shown);
      warns |= shown;
    }
    // The question moves up from 60 to 125 to make room for the warning at -20. The height is
    // absolute, so repeated showings do not add up.
    question_.At(question_.position.x, warns ? 125 : 60);
  }

  Object& question_;
  std::vector<std::pair<Object*, bool (*)()>> lines_;
};

// Giving up a level costs a life once the player has lives to lose.
bool CostsLife() { return GameVariables::instance->IsMessageDisplayed(MessageFlag::BotArrived); }

Object& AddQuestion(Object& sheet, std::string_view icon, std::string_view key,
                    Tint tint = ColorCode::Theme) {
  Object& card = DialogParts::AddCard(sheet, "Emblem", {-265, 60, 200, 200});
  ui::Icon(card.Rotated(4), "Icon", icon, {0, 2}, 140, tint);
  return ui::Label(sheet, "Message", key, {120, 60, 500, 170}, 46).object();
}

// All lines are laid on the same spot, which works only because Warning shows one at most. It
// keeps pointers to the labels, so they must not be destroyed before it.
void AddWarnings(Object& sheet, Object& question, std::initializer_list<WarningLine> lines) {
  std::vector<std::pair<Object*, bool (*)()>> shown;
  for (const WarningLine& line : lines) {
    Text& warning = ui::Label(sheet, line.name, line.key, {120, -20, 500, 130}, 34);
    shown.emplace_back(&warning.object(), line.applies);
  }
  sheet.Add<Warning>(question, std::move(shown));
}

void AddAnswers(Object& sheet, Answer no, Answer yes) {
  AddAnswer(sheet, "NoButton", no.key, -192, no.action);
  AddAnswer(sheet, "YesButton", yes.key, 192, yes.action, ui::kPrimary);
}

void BuildGivingUp(Object& sheet, std::string_view icon, std::string_view key, Answer yes) {
  Object& question = AddQuestion(sheet, icon, key);
  AddWarnings(sheet, question, {{"LifeWarning", "Dialog.LifeWarning", CostsLife}});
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
  // Quitting leaves the board, which a thrown bomb has made a life's worth.
  AddWarnings(sheet, question,
              {{"LifeWarning", "Dialog.ExitLifeWarning", DialogParts::RestartCostsLife},
               {"UnsavedWarning", "Dialog.ExitUnsaved", DialogParts::QuittingLosesEdits}});
  AddAnswers(sheet, {"Dialog.ExitNo", OnCancelClick}, {"Dialog.ExitYes", OnExitOkClick});
}

void BuildSaveChangesDialog(Object& sheet) {
  AddQuestion(sheet, "shop", "Dialog.SaveChangesText");
  // A lambda without captures converts to the function pointer that Answer holds. One with
  // captures would not compile here.
  AddAnswers(sheet, {"Dialog.SaveChangesNo", OnShopNoClick},
             {"Dialog.SaveChangesYes", [] { OnSaveShopClick(true); }});
}

void BuildRateGameDialog(Object& sheet) {
  AddQuestion(sheet, "heart", "Dialog.RateText", ColorCode::Red);
  // The single answer sits in the middle, at 0, and runs the same cancel action as the refusal to
  // give up a level.
  AddAnswer(sheet, "OkButton", "Dialog.Done", 0, OnCancelClick, ui::kPrimary);
}

}  // namespace qv
