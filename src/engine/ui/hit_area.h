// An object's rectangle as a target for the pointer. Only the topmost one is pressed, so a plain
// HitArea is a blocker; buttons, sliders and scroll views build on it.
#pragma once

#include "engine/object.h"

namespace qv {

class HitArea : public Component {
 public:
  // Reaches this far beyond the rectangle on every side.
  float padding = 0;

 protected:
  friend class EventSystem;

  virtual void OnPress() {}
  // Ends every press, before OnClick if there is one.
  virtual void OnRelease() {}
  virtual void OnClick() {}

  // A drag or a turn of the wheel goes to the nearest area, at or above the one under the pointer,
  // that takes drags.
  virtual bool TakesDrags() const { return false; }
  virtual void OnDragBegin() {}
  // The movement is in the object's own units.
  virtual void OnDrag(Vec2 /*movement*/) {}
  virtual void OnDragEnd() {}
  virtual void OnWheel(float /*notches*/) {}
};

}  // namespace qv
