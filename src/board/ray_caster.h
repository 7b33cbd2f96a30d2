// The board's input. A tap selects a rack, picks an item up or throws at a cell, and a long press
// on a rack explains its bomb. It gives way to dialogs, dialogues and the interface's buttons.
#pragma once

#include "engine/input.h"
#include "engine/object.h"

namespace qv {

class AmmoRackController;
class BoardController;
class ScrollView;

class RayCaster : public Component {
 public:
  // The strip's horizontal speed, in units a second, below which a press is not a scroll.
  static constexpr float maxVelocity = 100;

  RayCaster(BoardController& board, const ScrollView& scrollRect)
      : board_(board), scrollRect_(scrollRect) {}

 private:
  void OnEnable() override;
  void Update() override;

  // A dialog has come in: the board takes no taps and the camera holds still until it goes.
  void BlockingPanelIn();
  void BlockingPanelOut();
  void SetBlockingPanel(bool blocking);
  bool IsStripAtRest() const;
  void TrackLongPress(const Pointer& pointer);
  void EndLongPress();
  void Tap(Vec2 point);
  void TapBoard(Vec2 point);

  BoardController& board_;
  const ScrollView& scrollRect_;
  Handle<AmmoRackController> rackForInfo_;
  double startPressTime_ = 0;
  bool blockingPanel_ = false;
  bool pressingForLongpress_ = false;
  // The press began while the board was listening, and has not been spent on a long press.
  bool canPress_ = false;
};

}  // namespace qv
