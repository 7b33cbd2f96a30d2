// Small behaviours that any scene may put on an object.
#pragma once

#include "engine/ui/hit_area.h"

namespace qv {

class ScrollView;
class Text;

// Shows the smoothed frame time and the frame rate.
class FPSDisplay : public Component {
 public:
  // In its place near the top left corner of the canvas.
  static FPSDisplay& Create(Object& canvas);
  explicit FPSDisplay(Text& label) : label_(label) {}

  // The frame time, in seconds, averaged over the last frames.
  float deltaTime() const { return deltaTime_; }

 private:
  void Update() override;

  Text& label_;
  float deltaTime_ = 0;
};

// Turns clockwise, in degrees a second.
class Rotator : public Component {
 public:
  explicit Rotator(float speed = 1) : rotationSpeed(speed) {}

  float rotationSpeed;

 private:
  void Update() override;
};

// Follows a drag, without panning the camera and without leaving the screen.
class DraggablePanel : public HitArea {
 public:
  // Or as near as it can get with all of it on the canvas.
  void MoveTo(Vec2 position);

 private:
  bool TakesDrags() const override { return true; }
  void OnDrag(Vec2 movement) override;
};

// On the top bar's canvas, for its clips to call.
class OptionsCanvasAddon : public Component {
 public:
  void DisableLeaderButton();
  // The restart button comes and goes with the bar's layout alone.
  void DisableRestartButton() {}
  void EnableRestartButton() {}
};

namespace UIExtensions {

// The box, in the local space of `target`, around the corners of `source`'s rectangle. Without a
// source, an empty box at the origin.
Rect TransformBoundsTo(const Object* source, const Object& target);
// `distance` along `axis` (0 across, 1 up and down) as a share of the length that the content can
// scroll; 0 for content that cannot scroll.
float NormalizeScrollDistance(const ScrollView& scrollView, int axis, float distance);
// The normalised position at which `target` is in the middle of the scroll view.
float ScrollToCenter(const ScrollView& scrollView, const Object& target, int axis = 0);

}  // namespace UIExtensions

}  // namespace qv
