// Hands the pointer's presses, clicks and drags to the hit areas of the interface.
#pragma once

#include "engine/ui/hit_area.h"

namespace qv {

class EventSystem : public Singleton<EventSystem> {
 public:
  // Every press, with the object it fell on or null: what closes a list or ends typing.
  Event<const Object*> Pressed;

  void Dispatch();

  // The press began on nothing that belongs to a canvas, so it may pan the camera.
  bool pressIsInWorld() const { return pressIsInWorld_; }
  static bool IsOverScreenCanvas(Vec2 screenPoint);

 private:
  void Press();
  void Move();
  void Release(bool mayClick);
  static HitArea* DragTaker(const HitArea* hit);

  Handle<HitArea> pressed_;
  Handle<HitArea> dragTaker_;
  bool dragging_ = false;
  bool pressIsInWorld_ = false;
};

}  // namespace qv
