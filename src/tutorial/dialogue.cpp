/*
 * Shows a dialogue on the save point's canvas, fills its texts and takes it away again. SetActive
 * is the way in: it clears the old panel and pause, then builds the new panel, writes its texts
 * and either starts the pop-up or, if asked to, stops time. The optional dialoguePanel tells the
 * other methods whether anything is on show, and the two routines end at the latest when they find
 * it empty. Texts pass through CheckVariables, which puts in the save point's values.
 */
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
  if (selectedDialogueID() == 0) return;
  if (dialoguePanel) {
    // A dialogue that asked for a tap goes at once; the tap's double must reach neither the scene
    // nor the top bar.
    if (dialoguePanel->bPanel && !value) {
      ui::ShieldWhileGoing(*sp.canvas().parent(), CanvasOrder::DialogueSheet - 1);
    }
    std::exchange(dialoguePanel, std::nullopt)->root->Destroy();
  }
  // Must come before the scale is read below: a dialogue shown again while it holds the game
  // paused would otherwise save 0 as the scale to return to.
  Unpause();
  if (!value) return;

  dialoguePanel = AddDialoguePanel(sp.canvas(), look, buttonCount());
  dialoguePanel->root->Add<ui::DialogueOnShow>();
  UpdateTexts(sp);
  // The pop-up advances by Time::Delta, which stands still at a scale of 0, so it is left out
  // then. At a rate of 5 it takes about 0.2 seconds.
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
  for (float count = 0; dialoguePanel; count += Time::Delta() * kPopupRate) {
    dialoguePanel->sheet->Scaled(Lerp(startScale, 1, count));
    if (count >= 1) break;
    co_await NextFrame{};
  }
}

void Dialogue::AddButtonListeners() {
  for (int index = 0; index < buttonCount(); ++index) {
    Object& child = bPanel()->child(index);
    child.SetActive(true);
    child.Get<Button>()->Clicked.Bind([this, &child] {
      buttonResult = child.siblingIndex();
      AudioController::ButtonTap();
    });
  }
}

void Dialogue::UpdateTexts(const SavePoint& sp) {
  if (!dialoguePanel) return;
  dialoguePanel->UpdateSpeakerName();
  for (int index = kMainText; index < buttonCount(); ++index) {
    // A button's caption lies one entry further on than its index: button 0 takes entry 1.
    const std::string& authored = index == kMainText ? text() : selectedLanguageText[index + 1];
    UpdateDialogueTextRuntime(index, multiLanguage ? Localize(authored) : authored, sp);
  }
}

void Dialogue::UpdateDialogueTextRuntime(int index, std::string caption, const SavePoint& sp) {
  Text* target =
      index == kMainText ? dialoguePanel->text : bPanel()->child(index).GetInChildren<Text>();
  std::string filled = CheckVariables(caption, sp);
  target->text = filled.empty() ? std::move(caption) : std::move(filled);
}

Routine Dialogue::TrackDialogueVariables(const SavePoint* sp) {
  for (int seen = sp->variableChanges(); dialoguePanel;) {
    if (std::exchange(seen, sp->variableChanges()) != sp->variableChanges()) UpdateTexts(*sp);
    co_await NextFrame{};
  }
}

// In one pass, since a value may be the player's name and hold anything.
std::string Dialogue::CheckVariables(std::string text, const SavePoint& sp) {
  constexpr std::string_view kOpen = "{%";
  constexpr std::string_view kClose = "%}";
  bool replaced = false;
  for (std::size_t open = text.find(kOpen); open != text.npos; open = text.find(kOpen, open)) {
    const std::size_t key = open + kOpen.size();
    const std::size_t close = text.find(kClose, key);
    if (close == text.npos) break;
    const std::string* value = sp.FindVariable(std::string_view(text).substr(key, close - key));
    if (!value) {
      open = key;
    } else {
      text.replace(open, close + kClose.size() - open, *value);
      // With the value Ann, "Hi {%PlayerName%}!" has its opening mark at 3 and the search resumes
      // at 6, behind the value, so marks inside a value are not replaced.
      open += value->size();
      replaced = true;
    }
  }
  return replaced ? text : std::string();
}

}  // namespace qv
