/*
 * Builds the pieces that the dialogs share out of the ui helpers, and answers whether a restart
 * costs a life and whether unsaved edits would be lost. Positions count from the centre of the
 * sheet with y upwards, so a sheet needs its final size before AddAnswer or CloseCorner works from
 * it. Till and the pulses add behaviour: the first holds back repeated purchases, the second
 * drives an Animator through triggers.
 */
#include "shell/dialogs/dialog_parts.h"

#include "engine/time.h"
#include "model/game_variables.h"
#include "shell/active_board.h"
#include "shell/active_editor.h"
#include "shell/dialogs/dialog_outcomes.h"

namespace qv::DialogParts {

Object& AddSheet(Object& parent, std::string_view name, Vec2 size, const char* titleKey,
                 Tint ribbon) {
  Object& sheet =
      ui::Picture(parent, name, "ui/kit/panel", {0, 0, size.x, size.y}, ui::kSheet).object();
  if (titleKey) ui::Ribbon(sheet, "Title", titleKey, {0, size.y / 2 - 16}, size.x - 190, ribbon);
  return sheet;
}

bool RestartCostsLife() {
  return ActiveBoard::instance && ActiveBoard::instance->LeavingCostsLife();
}

bool QuittingLosesEdits() {
  return ActiveEditor::instance && ActiveEditor::instance->hasUnsavedChanges();
}

Object& AddCard(Object& parent, std::string_view name, ui::Box box) {
  return ui::Picture(parent, name, "ui/kit/card", box, {ColorCode::Theme, ColorCode::PaperShade})
      .object();
}

Text& LeftAligned(Text& text) {
  text.style.alignment = Anchor::Left;
  return text;
}

Button& AddAnswer(Object& sheet, std::string_view name, std::string_view key, float x,
                  ui::Action action, Tint tint, float width) {
  // The centre lies 125 above the sheet's lower edge: on a sheet 1000 high, y is -375.
  const ui::Box box{x, 125 - sheet.size.y / 2, width, kAnswerSize.y};
  return ui::TextButton(sheet, name, key, box, std::move(action), tint);
}

Vec2 CloseCorner(Vec2 sheetSize) { return sheetSize / 2.0f - Vec2(22, 16); }

Button& AddClose(Object& parent, std::string_view name, Vec2 at) {
  return ui::IconButton(parent, name, "close", at, DialogOutcomes::OnCancelClick);
}

Text& AddPrice(Button& button) {
  constexpr float kWidth = 150;
  Object& key = button.object();
  Object& caption = key.GetInChildren<Text>()->object();
  // The caption gives up its right end while its left end stays put: one 400 wide at 0 becomes 250
  // wide at -75.
  caption.size.x -= kWidth;
  caption.position.x -= kWidth / 2;
  Object& tag = ui::Group(key, "Price", {-kWidth / 2 - 14, 6, kWidth, 64}).Anchored(Anchor::Right);
  ui::Picture(tag, "Glimo", "board/bombs/glimo", {-42, 4, 76, 76});
  return ui::Value(tag, "Amount", {33, 0, 84, 60}, 46);
}

// The returned action shares the opening time through a pointer, so it still works once the till
// itself is gone, and all actions guarded by one till close together. A purchase is recognised by
// the balance having dropped, so a refused one leaves the till open.
ui::Action Till::Guard(ui::Action buy) const {
  constexpr double kDoubleTapSeconds = 0.4;
  return [opensAt = opensAt_, buy = std::move(buy)] {
    if (Time::UnscaledNow() < *opensAt) return;
    const int balance = GameVariables::instance->glimos;
    buy();
    if (GameVariables::instance->glimos < balance)
      *opensAt = Time::UnscaledNow() + kDoubleTapSeconds;
  };
}

Animator& AddPulse(Object& object, std::string_view on, std::string_view off) {
  return object.Add<Animator>()
      .Add(Clip("Pulse").Key("", Property::Scale, {{0, 1}, {0.12f, 1.08f}, {0.5f, 1}}))
      .Add(Clip("Rest"))
      .OnTrigger(on, "Pulse")
      .OnTrigger(off, "Rest");
}

void Pulse(Animator& animator, std::string_view on) {
  if (animator.isRunning() && !animator.IsPlaying("Pulse")) animator.SetTrigger(on);
}

}  // namespace qv::DialogParts
