// Three small components around the tutorials: the one that tells the dialogues who is playing, a
// dialogue's picture, and the button of a message that must not be tapped away unread.
#pragma once

#include "engine/component.h"

namespace qv {

class Button;
struct Sprite;

// Goes on the SavePoint's object.
class TutorialAddon : public Component {
 public:
  // For a scene's steps: the range of Glimos that one advertisement is said to give.
  void SetMinMaxGlimosPerAd(int min, int max);

 private:
  void Start() override;
  Routine AnnounceLanguage();
};

// Goes on an Image's object.
class TutorialImageSetter : public Component {
 public:
  explicit TutorialImageSetter(const Sprite* image) : image_(image) {}

 private:
  void Start() override;

  const Sprite* image_;
};

// Counts three dots on the button before it can be pressed.
class ImportantMessageController : public Component {
 public:
  explicit ImportantMessageController(Button& button1) : button1_(button1) {}

 private:
  void Start() override { StartRoutine(CountDots()); }
  Routine CountDots();

  Button& button1_;
};

}  // namespace qv
