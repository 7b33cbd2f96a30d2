// How a dialogue looks: one layout for each speaker, as a sheet with buttons in front of the whole
// scene, or as a narrow tip that leaves the scene in view and in reach.
#pragma once

#include <span>
#include <vector>

namespace qv {

class Button;
class Object;
class Text;
struct Sprite;

struct DialogueLayout {
  const char* speaker;   // as the graphs call them
  const char* name;      // of the panel's object
  int speakerNumber;     // a Speaker, or 0 for a dialogue that nobody speaks
  const char* portrait;  // an id of portraits/speakers; the mascot is drawn as he is dressed
  int tint;              // of the name's plate
  bool onRight = false;  // the villains face the rest
};

std::span<const DialogueLayout> DialogueLayouts();

struct DialoguePicture {
  const Sprite* sprite = nullptr;
  int shopItemCode = 0;  // shown when there is no sprite
};

// The highest that a tip on a board reaches, speaker and all, in canvas units: the board leaves
// room under it while a lesson is to come.
inline constexpr float kBoardTipTop = -270;

struct DialogueLook {
  const DialogueLayout* layout = nullptr;
  std::vector<DialoguePicture> pictures;
  // A tip lies low, over the racks on a board, unless what it is about lies there.
  bool atTop = false;
  // The first button cannot be pressed at once.
  bool important = false;
};

struct DialoguePanel {
  const DialogueLayout* layout = nullptr;
  Object* root = nullptr;
  Object* sheet = nullptr;
  Text* text = nullptr;
  Text* speakerName = nullptr;
  // The parent of the buttons, each one child of it; null for a tip, which has none.
  Object* bPanel = nullptr;

  void UpdateSpeakerName() const;
};

// The texts are left for the caller to fill.
DialoguePanel AddDialoguePanel(Object& canvas, const DialogueLook& look, int buttonCount);

}  // namespace qv
