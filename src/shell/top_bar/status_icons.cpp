/*
 * Fills the left row with the difficulty button, the status tokens and the hint bomb counter, and
 * finds the token or the explanation that belongs to a status id. The constructor adds one token
 * per entry of kStatuses in table order, so an entry and its token share an index. A tap goes to
 * OptionsController::ShowMessage, which comes back to Explain with the same id.
 */
#include "shell/top_bar/status_icons.h"

#include "engine/localization.h"
#include "model/game_variables.h"
#include "shell/game_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

struct Status {
  int id;
  const char* name;
  const char* icon;
  const char* textKey;
  int toastMode;
};
constexpr Status kStatuses[] = {
    {StatusTap::NoWin, "StatusNoWin", "noWin", "Sys.NoWin", ToastMode::WinBomb},
    {StatusTap::NoHint, "StatusNoHint", "noHint", "_Sys.NoHint", ToastMode::HintBomb},
    {StatusTap::Multicolors, "StatusBossColors", "multicolor", "Sys.Multicolors",
     ToastMode::Multicolor},
    {StatusTap::StyleItem, "StatusStyleItem", "styleItem", "Sys.StyleItems", ToastMode::StyleItem},
    {StatusTap::GlimosLevel, "StatusGlimosItem", "glimosLevel", "_Sys.GlimosLevel",
     ToastMode::Glimos}};

// The levels of the first world that are played before there is a choice of difficulty.
constexpr int kFirstLessonLevels = 3;

std::vector<bar::Token> AddStatuses(Object& row) {
  std::vector<bar::Token> tokens;
  for (const Status& status : kStatuses) {
    // The controller is looked up at the tap, because BuildOptionsScene creates TopBar before
    // OptionsController exists.
    tokens.emplace_back(row, status.name, bar::IconSprite(status.icon),
                        [id = status.id] { OptionsController::instance->ShowMessage(id); });
  }
  return tokens;
}

Text& AddCount(Object& token) {
  Object& plate = ui::Picture(token, "Count", "ui/top_bar/token", {25, -23, 50, 50}).object();
  Text& count = bar::Number(plate, "Text", {0, 1, 38, 40}, 32);
  count.style.alignment = Anchor::Center;
  return count;
}

}  // namespace

// Members are built in the order of their declaration, so row_ has to be declared before the
// tokens that are added to it, and statusDifficulty_ before its arrow.
StatusIcons::StatusIcons(Object& bar)
    : row_(bar::Row(bar, "StatusRow", bar::Side::Left)),
      statusDifficulty_(row_, "StatusDifficulty", nullptr,
                        bar::Does(&OptionsController::OnDifficultyClick)),
      difficultyArrow_(bar::Arrow(statusDifficulty_, "DifficultyArrow", ui::ArrowTurn::Difficulty)),
      statuses_(AddStatuses(row_)),
      statusHintsBombs_(row_, "StatusHintsBombs", bar::IconSprite("advice"),
                        bar::Does(&OptionsController::ShowDeleteHintBombs)),
      statusHintsBombsText_(AddCount(statusHintsBombs_.object)) {}

void StatusIcons::LayOut(bool onTitle) {
  const Profile& profile = *GameVariables::instance;
  const bool introduced = profile.IsMessageDisplayed(MessageFlag::FirstLessons) ||
                          profile.IsMessageDisplayed(MessageFlag::DifficultyIntro);
  // In world 0, levels 0 to 2 are still lessons and level 3 is past them; in a later world the
  // level does not matter.
  const bool pastLessons = profile.selectedWorld > 0 || profile.selectedLevel >= kFirstLessonLevels;
  statusDifficulty_.object.SetActive(!onTitle && (introduced || pastLessons));
  // Needs the introduction, so a player who has the button through pastLessons alone sees no
  // arrow.
  SetDifficultyArrowActive(introduced &&
                           !profile.IsMessageDisplayed(MessageFlag::DifficultyButtonUsed));
  UpdateDiffButtonImage();
}

void StatusIcons::UpdateDiffButtonImage() {
  const int difficulty = GameVariables::instance->selectedDifficulty;
  // Any value other than Easy or Normal gets the hard icon.
  statusDifficulty_.icon.sprite = bar::IconSprite(difficulty == DifficultyCode::Easy     ? "easy"
                                                  : difficulty == DifficultyCode::Normal ? "normal"
                                                                                         : "hard");
}

void StatusIcons::UpdateHintBombsValue(int value) {
  statusHintsBombs_.object.SetActive(value > 0);
  statusHintsBombsText_.text = std::to_string(value);
}

void StatusIcons::Set(int status, bool active) {
  // The position in the table is the index, not the id: NoWin has id 4 and index 0. An id without
  // an entry, such as Extractor, gives index 5, for which at() throws.
  const auto index = std::ranges::find(kStatuses, status, &Status::id) - std::begin(kStatuses);
  statuses_.at(index).object.SetActive(active);
}

void StatusIcons::Explain(int status) {
  const Status* found = std::ranges::find(kStatuses, status, &Status::id);
  // Unlike Set, this quietly ignores an id without an entry.
  if (found == std::end(kStatuses)) return;
  GameController::ShowMessage(Localize(found->textKey), found->toastMode);
}

}  // namespace qv
