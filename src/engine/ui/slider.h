// A value from 0 to 1, shown by a handle that slides along its object's width.
#pragma once

#include "engine/ui/hit_area.h"

namespace qv {

class Slider : public HitArea {
 public:
  // The handle is a child of the slider's object.
  explicit Slider(Object& handle) : handle_(handle) {}

  // Raised by the player's changes and by SetValue alike.
  Event<float> ValueChanged;

  bool interactable = true;

  float value() const { return value_; }
  void SetValue(float value);

 private:
  void OnPress() override { FollowPointer(); }
  bool TakesDrags() const override { return true; }
  void OnDrag(Vec2) override { FollowPointer(); }
  void LateUpdate() override { handle_.position.x = (value_ - 0.5f) * Travel(); }

  float Travel() const { return object().rect().size().x - handle_.size.x; }
  void FollowPointer();

  Object& handle_;
  float value_ = 0;
};

}  // namespace qv
