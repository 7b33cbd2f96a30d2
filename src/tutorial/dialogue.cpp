#include "tutorial/dialogue.h"

#include "engine/localization.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/audio_controller.h"
#include "shell/canvas_order.h"
#include "shell/ui.h"
#include "tutorial/save_point.h"

namespace qv {
namespace {

constexpr float kPopupRate = 5;

}  // namespace

void Dialogue::SetActive(SavePoint& sp, bool value) {
  if (!exists()) return;
  if (panel_) {
    // A dialogue that asked for a tap goes at once; the tap's double must not reach the scene.
    if (!panel_->buttons.empty() && !value) {
      ui::ShieldWhileGoing(*sp.canvas().parent(), CanvasOrder::Tutorial - 1);
    }
    std::exchange(panel_, std::nullopt)->root->Destroy();
  }
  Unpause();
  if (!value) return;

  panel_ = AddDialoguePanel(sp.canvas(), look, buttonCount());
  UpdateTexts(sp);
  if (animate && Time::Scale() > 0) {
    sp.StartRoutine(PopupAnimation2());
  } else if (pauseGame) {
    timeScaleBeforePause_ = Time::Scale();
    Time::SetScale(0);
  }
}

void Dialogue::Unpause() {
  if (const auto scale = std::exchange(timeScaleBeforePause_, std::nullopt)) Time::SetScale(*scale);
}

Routine Dialogue::PopupAnimation2() {
  for (float count = 0; panel_; count += Time::Delta() * kPopupRate) {
    panel_->sheet->Scaled(Lerp(startScale, 1, count));
    if (count >= 1) break;
    co_await NextFrame{};
  }
}

void Dialogue::AddButtonListeners() {
  for (int index = 0; index < buttonCount(); ++index) {
    panel_->buttons[index]->Clicked.Bind([this, index] {
      buttonResult = index;
      AudioController::ButtonTap();
    });
  }
}

void Dialogue::UpdateTexts(const SavePoint& sp) {
  if (!panel_) return;
  panel_->UpdateSpeakerName();
  for (int index = kMainText; index < buttonCount(); ++index) {
    UpdateDialogueTextRuntime(index, Localize(selectedLanguageText[index + 1]), sp);
  }
}

void Dialogue::UpdateDialogueTextRuntime(int index, std::string caption, const SavePoint& sp) {
  Text* target =
      index == kMainText ? panel_->text : panel_->buttons[index]->object().GetInChildren<Text>();
  target->text = CheckVariables(std::move(caption), sp);
}

Routine Dialogue::TrackDialogueVariables(const SavePoint* sp) {
  for (int seen = sp->variableChanges(); panel_;) {
    if (std::exchange(seen, sp->variableChanges()) != sp->variableChanges()) UpdateTexts(*sp);
    co_await NextFrame{};
  }
}

// In one pass, since a value may be the player's name and hold anything.
std::string Dialogue::CheckVariables(std::string text, const SavePoint& sp) {
  constexpr std::string_view kOpen = "{%";
  constexpr std::string_view kClose = "%}";
  for (std::size_t open = text.find(kOpen); open != text.npos; open = text.find(kOpen, open)) {
    const std::size_t key = open + kOpen.size();
    const std::size_t close = text.find(kClose, key);
    if (close == text.npos) break;
    const auto variable = sp.variables().find(std::string_view(text).substr(key, close - key));
    if (variable == sp.variables().end()) {
      open = key;
    } else {
      text.replace(open, close + kClose.size() - open, variable->second);
      open += variable->second.size();
    }
  }
  return text;
}

}  // namespace qv
