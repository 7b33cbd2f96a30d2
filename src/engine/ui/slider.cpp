/*
 * Turns the pointer's place on the screen into a value by undoing the object's transform, and
 * raises the event when the value really changes.
 */
#include "engine/ui/slider.h"

#include "engine/input.h"
#include "engine/screen.h"

namespace qv {

void Slider::SetValue(float value) {
  value = Clamp01(value);
  if (std::exchange(value_, value) != value) ValueChanged.Raise(value);
}

void Slider::FollowPointer() {
  if (!interactable || Travel() <= 0) return;
  const Affine toScreen = Screen::FromWorld() * object().LocalToWorld();
  const Vec2 local = toScreen.Inverse().Point(Input::instance->pointer().position);
  // The inverse of how LateUpdate places the handle: the centre gives 0.5, half a travel to its
  // right gives 1.
  SetValue(0.5f + (local.x - object().rect().center().x) / Travel());
}

}  // namespace qv
