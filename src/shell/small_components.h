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

namespace UIExtensions {

// The normalised position at which `target` is in the middle of a horizontal scroll view.
float ScrollToCenter(const ScrollView& scrollView, const Object& target);

}  // namespace UIExtensions

}  // namespace qv
