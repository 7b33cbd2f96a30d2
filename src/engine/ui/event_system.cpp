/*
 * Turns each frame's pointer state into calls on hit areas. A press remembers the area hit and the
 * nearest one that takes drags; movement may turn it into a drag, which rules out the click;
 * release ends whichever is under way. Both areas are held by handles, as they may go away in
 * between.
 */
#include "engine/ui/event_system.h"

#include "engine/input.h"
#include "engine/raycast.h"
#include "engine/ui/canvas.h"

namespace qv {
namespace {

HitArea* TopmostAt(Vec2 screenPoint) {
  const auto hits = RaycastInterface(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

bool IsOnCanvas(const HitArea* hit) { return hit && hit->object().GetInParent<Canvas>(); }

}  // namespace

void EventSystem::Dispatch() {
  const Input& input = *Input::instance;
  const Pointer& pointer = input.pointer();
  if (pointer.phase == PointerPhase::Began) Press();
  if (pointer.delta != Vec2(0, 0)) Move();
  if (pointer.phase >= PointerPhase::Ended) Release(pointer.phase == PointerPhase::Ended);
  if (input.wheel() != 0) {
    if (HitArea* taker = DragTaker(TopmostAt(pointer.position))) taker->OnWheel(input.wheel());
  }
}

bool EventSystem::IsOverScreenCanvas(Vec2 screenPoint) {
  return IsOnCanvas(TopmostAt(screenPoint));
}

void EventSystem::Press() {
  // Ends a press that is still open, without a click.
  Release(false);
  HitArea* hit = TopmostAt(Input::instance->pointer().position);
  pressed_ = hit;
  dragTaker_ = DragTaker(hit);
  // An area in the world that takes drags keeps the press from counting as the world's.
  pressIsInWorld_ = !IsOnCanvas(hit) && !dragTaker_;
  Pressed.Raise(hit ? &hit->object() : nullptr);
  if (hit) hit->OnPress();
}

void EventSystem::Move() {
  const Pointer& pointer = Input::instance->pointer();
  if (!dragging_) {
    // Without a taker or a world press, the press stays a possible click however far the pointer
    // moves.
    if (!pointer.HasSlipped() || !(dragTaker_ || pressIsInWorld_)) return;
    dragging_ = true;
    if (HitArea* pressed = std::exchange(pressed_, {}).get()) pressed->OnRelease();
    if (dragTaker_) dragTaker_->OnDragBegin();
  }
  if (!dragTaker_ || !dragTaker_->isRunning()) return;
  // At 2 pixels a unit, a move of 10 pixels arrives as 5.
  const Affine toScreen = Screen::FromWorld() * dragTaker_->object().LocalToWorld();
  dragTaker_->OnDrag(toScreen.Inverse().Vector(pointer.delta));
}

void EventSystem::Release(bool mayClick) {
  // The handles are emptied before the calls, so another Release finds nothing to end twice.
  HitArea* taker = std::exchange(dragTaker_, {}).get();
  if (std::exchange(dragging_, false) && taker) taker->OnDragEnd();

  HitArea* pressed = std::exchange(pressed_, {}).get();
  if (!pressed) return;
  pressed->OnRelease();
  if (mayClick && TopmostAt(Input::instance->pointer().position) == pressed) pressed->OnClick();
}

HitArea* EventSystem::DragTaker(const HitArea* hit) {
  for (const Object* object = hit ? &hit->object() : nullptr; object; object = object->parent()) {
    HitArea* area = object->Get<HitArea>();
    if (area && area->isRunning() && area->TakesDrags()) return area;
  }
  return nullptr;
}

}  // namespace qv
