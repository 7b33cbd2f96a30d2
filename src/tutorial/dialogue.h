// What one step of a tutorial says. With buttons it is a question that holds up the screen;
// without, a tip that takes no taps. Its panel exists only while it is on show.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine.h"
#include "tutorial/dialogue_panel.h"

namespace qv {

class Object;
class SavePoint;

class Dialogue {
 public:
  static constexpr int kMainText = -1;
  static constexpr int kUnanswered = -1;

  DialogueLook look;
  // Text keys: the main text, and then each button's caption.
  std::vector<std::string> selectedLanguageText;
  std::string audioClip;
  bool animate = true;
  // Its texts are keys, taken anew in each language; else they are shown as they stand.
  bool multiLanguage = true;
  // Only a dialogue that is not animated can stop the game's time.
  bool pauseGame = false;
  float startScale = 0.8f;
  int buttonResult = kUnanswered;

  // The layout it is shown in, counted from 1; 0 for a step that says nothing.
  int selectedDialogueID() const {
    return look.layout ? static_cast<int>(look.layout - DialogueLayouts().data()) + 1 : 0;
  }
  int buttonCount() const { return static_cast<int>(selectedLanguageText.size()) - 1; }
  // The main text as the graph gives it: a key, if its texts are keys.
  const std::string& text() const {
    static const std::string kNone;
    return selectedLanguageText.empty() ? kNone : selectedLanguageText.front();
  }
  // The parent of its buttons while it is on show with some; else null.
  Object* bPanel() const { return dialoguePanel ? dialoguePanel->bPanel : nullptr; }

  void SetActive(SavePoint& sp, bool value);
  void AddButtonListeners();
  // Gives back the time that showing it has stopped.
  void Unpause();

  // Takes all its texts anew, in the current language.
  void UpdateTexts(const SavePoint& sp);
  Routine TrackDialogueVariables(const SavePoint* sp);
  // `text` with each "{%Key%}" replaced by that variable; empty when no variable was found in it,
  // so that whoever asks keeps what is shown.
  static std::string CheckVariables(std::string text, const SavePoint& sp);

 private:
  void UpdateDialogueTextRuntime(int index, std::string caption, const SavePoint& sp);
  Routine PopupAnimation2();

  std::optional<DialoguePanel> dialoguePanel;
  std::optional<float> timeScaleBeforePause_;
};

}  // namespace qv
