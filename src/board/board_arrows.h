// What points the player's way on the board: one arrow at a cell, one at a rack, and the reward
// panel's button with its own first-time arrow.
#pragma once

#include "engine/object.h"

namespace qv {

class BoardArrows {
 public:
  struct Parts {
    Object& tutorialBoardArrow;  // a child of the board
    Object& tutorialCanvasArrow;
    Object& adButtonScroll;
    Object& AdArrow;
  };

  explicit BoardArrows(const Parts& parts) : parts_(parts) {}

  // `point` is in the board's frame.
  void ShowHintArrow(Vec2 point);
  // The positions are the numbers that the first lessons know their cells by.
  void ShowTutorialBoardArrowAtPosition(int position);
  void HideTutorialBoardArrow() { parts_.tutorialBoardArrow.SetActive(false); }

  // With no bomb to point at, it shows where it last was.
  void ShowTutorialCanvasArrow(Object* bomb);
  void HideTutorialCanvasArrow() { parts_.tutorialCanvasArrow.SetActive(false); }

  void ShowAdButton(bool shown, bool withArrow);
  const Object& adButton() const { return parts_.adButtonScroll; }
  void SetAddArrowActive(bool active) { parts_.AdArrow.SetActive(active); }

  bool IsGuiding() const {
    return parts_.tutorialBoardArrow.activeSelf() || parts_.tutorialCanvasArrow.activeSelf();
  }

 private:
  Parts parts_;
};

// The reward panel's button stands in for the board's own beside a dialog, lit where this one is
// shaded, and often elsewhere: meanwhile this one is not seen, so that the player sees one button.
class GivesWayToStandIn : public Component {
 private:
  void LateUpdate() override;
};

// Keeps its object on another that scrolls, outside the mask that cuts the other.
class Follower : public Component {
 public:
  Handle<Object> target;

 private:
  void LateUpdate() override {
    if (target) object().SetWorldPosition(target->WorldPosition());
  }
};

}  // namespace qv
