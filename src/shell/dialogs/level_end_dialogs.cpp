/*
 * Builds the four dialogs that can follow a level: victory, defeat, a finished world and finished
 * challenges. The builders only lay out a sheet and bind its buttons to DialogOutcomes. Texts that
 * depend on the level are left to small components, which write them on enable, so a sheet can be
 * built once and still name the level just played. The two milestone dialogs share one layout and
 * differ in picture, text and outcome.
 */
#include "shell/dialogs/level_end_dialogs.h"

#include <fmt/core.h>

#include "engine/localization.h"
#include "model/game_variables.h"
#include "shell/active_board.h"
#include "shell/dialogs/dialog_outcomes.h"
#include "shell/dialogs/dialog_parts.h"

namespace qv {
namespace {

using DialogParts::AddAnswer;

// Writes a text afresh each time its dialog comes in.
class Caption : public Component {
 public:
  // Takes a plain function without arguments, so the text has to come from shared state such as
  // GameVariables.
  explicit Caption(std::string (*compose)()) : compose_(compose) {}

 private:
  // The component must sit on an object that has a Text, as AddLevelName and the praise line see
  // to.
  void OnEnable() override { object().Get<Text>()->text = compose_(); }

  std::string (*compose_)();
};

// A level lost on time says so; one lost by its bombs says what is left standing.
class DefeatReason : public Component {
 private:
  void OnEnable() override {
    // Without a board the reason falls back to the text about the bombs.
    const bool onTime = ActiveBoard::instance && ActiveBoard::instance->IsTimeExpired();
    ui::Relabel(object(), onTime ? "Dialog.DefeatTimeText" : "Dialog.DefeatText");
  }
};

// World and level are stored from zero and shown from one: world 0 and level 4 read "1-5", put in
// place of the "{0}" in the translated text.
std::string LevelName() {
  const Profile& profile = *GameVariables::instance;
  return Replace(Localize("Dialog.Level"), "{0}",
                 fmt::format("{}-{}", profile.selectedWorld + 1, profile.selectedLevel + 1));
}

std::string Praise() {
  constexpr const char* kKeys[] = {"Dialog.Stars0", "Dialog.Stars1", "Dialog.Stars2",
                                   "Dialog.Stars3"};
  // The number of stars is used directly as an index, so it has to stay within 0 to 3.
  return Localize(kKeys[LevelStatus::Stars(GameVariables::instance->SelectedLevelStatus())]);
}

void AddLevelName(Object& sheet) {
  Text& name = ui::Value(sheet, "LevelName", {0, sheet.size.y / 2 - 104, 600, 56}, 40);
  name.object().Add<Caption>(LevelName);
}

// The sheet must have its size by now, since the name is placed from its top edge and the button
// from its lower one.
void BuildMilestone(Object& sheet, std::string_view prize, std::string_view textKey,
                    void (*onContinue)()) {
  AddLevelName(sheet);
  Object& card = DialogParts::AddCard(sheet, "Prize", {0, -115, 740, 280});
  ui::Hover(ui::Picture(card, "Picture", prize, {-225, 4, 250, 250}).object(), 5, 4, 2.4f);
  ui::Label(card, "Message", textKey, {125, 0, 430, 240}, 42);
  AddAnswer(sheet, "ContinueButton", "Dialog.Continue", 0, onContinue, ui::kPrimary, 480);
}

}  // namespace

void BuildVictoryDialog(Object& sheet) {
  AddLevelName(sheet);
  ui::Value(sheet, "Praise", {0, -115, 720, 130}, 44).object().Add<Caption>(Praise);
  Object& next = AddAnswer(sheet, "NextButton", "Dialog.Next", 140, DialogOutcomes::OnNextClick,
                           ui::kPrimary, 450)
                     .object();
  // The button grows by 4 percent and shrinks back every 1.4 seconds, for as long as the loop
  // runs.
  ui::Loop(next, Clip("Beckon").Key("", Property::Scale, {{0, 1}, {0.7f, 1.04f}, {1.4f, 1}}));
  // Taken from the answer button, so the icons stay level with it if AddAnswer places its row
  // elsewhere. That button covers x from -85 to 365, which leaves the left side to the two icons.
  const float y = next.position.y;
  ui::IconButton(sheet, "MapButton", "map", {-310, y}, DialogOutcomes::OnCancelClick);
  ui::IconButton(sheet, "ReplayButton", "restart", {-172, y}, DialogOutcomes::OnRestartClick);
}

void BuildDefeatDialog(Object& sheet) {
  AddLevelName(sheet);
  ui::Hover(ui::Picture(sheet, "Dud", "ui/dialogs/dud", {0, 105, 320, 320}).object(), 0, 3, 3.6f);
  // The text given here only stands until the dialog is enabled, when DefeatReason picks the
  // fitting one.
  ui::Label(sheet, "Message", "Dialog.DefeatText", {0, -125, 720, 130}, 44)
      .object()
      .Add<DefeatReason>();
  // At 500 wide around 72 it reaches left to -178, which leaves room for the map icon at -266.
  const Button& retry = AddAnswer(sheet, "RetryButton", "Dialog.Retry", 72,
                                  DialogOutcomes::OnRestartClick, ui::kPrimary, 500);
  ui::IconButton(sheet, "MapButton", "map", {-266, retry.object().position.y},
                 DialogOutcomes::OnCancelClick);
}

void BuildWorldCompleteDialog(Object& sheet) {
  BuildMilestone(sheet, "ui/dialogs/trophy", "Dialog.WorldCompleteText",
                 DialogOutcomes::OnContinueWorldCompleteClick);
}

void BuildChallengesCompleteDialog(Object& sheet) {
  BuildMilestone(sheet, "ui/dialogs/crown", "Dialog.GameCompleteText",
                 DialogOutcomes::OnContinueChallengesCompleteClick);
}

}  // namespace qv
