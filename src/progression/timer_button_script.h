// The face of a countdown, for the egg dialog and for each story's tab. While it is on show it
// keeps the time left up to date, and switches to its ready look when the wait is over.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qv {

struct StoryKind;

inline namespace PellumDailyRewards {

class TimerButtonScript : public Component {
 public:
  struct Parts {
    Text& buttonText;
    Image& kinderImage;   // the egg while it waits; a story's closed chest
    Image& kinderImage2;  // the egg when it is ready; a story's emptied chest
    Object& subtitle;     // shown while waiting for the egg, or for the next story
    Object& sides;        // shown while there is something to collect
  };

  // `buttonID` is one of TimerButtonIDs. For the egg it chooses the two images' sprites itself.
  TimerButtonScript(int buttonID, Parts parts) : buttonID_(buttonID), parts_(parts) {}

  // What is pressed once the wait is over. Its settings say whether it can be.
  Button* buttonScript = nullptr;

  void InitButton();
  // What the countdown's settings tell a button that starts.
  void InitializationComplete(const std::string& remainingTime, bool interactable,
                              const std::string& completeText);
  // A press of the button: once the wait is over it starts a new one.
  void RewardButtonClicked();
  void ClickResult(bool expired);
  void RefreshButton();
  void Refresh1() { RefreshButton(); }

  bool interactable() const { return interactable_; }
  const std::string& completeText() const { return completeText_; }

 private:
  void Start() override { InitButton(); }
  void Update() override;

  void RefreshEgg();
  void RefreshStory(const StoryKind& kind);

  int buttonID_;
  Parts parts_;
  float currentTime_ = 0;
  bool initialized_ = false;
  // The countdown as the last refresh found it: a new text is a new beat of the pulse.
  std::string lastButtonText_;
  bool interactable_ = true;
  std::string completeText_;
};

}  // namespace PellumDailyRewards
}  // namespace qv
