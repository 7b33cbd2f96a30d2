/*
 * Independent components that act each frame, on a drag or on a call, and functions that only
 * measure. ScrollToCenter builds on the other two: TransformBoundsTo finds the target's box in the
 * view, and NormalizeScrollDistance turns its distance from the middle into a share of the scroll
 * range.
 */
#include "shell/small_components.h"

#include <fmt/core.h>

#include "engine/screen.h"
#include "engine/time.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shell/top_bar/options_controller.h"

namespace qv {

FPSDisplay& FPSDisplay::Create(Object& canvas) {
  const float height = std::floor(Screen::kCanvasSize.y * 2 / 100);
  Object& object = canvas.AddChild("FPSDisplay").Anchored(Anchor::TopLeft).Pivoted(Anchor::TopLeft);
  auto& label = object.At(210, -22).Sized(Screen::kCanvasSize.x, 0).Add<Text>("", height);
  label.style.alignment = Anchor::TopLeft;
  return object.Add<FPSDisplay>(label);
}

void FPSDisplay::Update() {
  // A tenth of the gap is closed each frame, so steady frames of 20 ms read 2, then 3.8, and near
  // 20 after some forty.
  deltaTime_ += (Time::UnscaledDelta() - deltaTime_) * 0.1f;
  if (deltaTime_ <= 0) return;
  label_.text.clear();
  fmt::format_to(std::back_inserter(label_.text), "{:.1f} ms ({:.0f} fps)", deltaTime_ * 1000,
                 1 / deltaTime_);
}

void Rotator::Update() {
  // fmod keeps the angle's sign, so the rotation stays between -360 and 360 however long it turns.
  object().rotation = std::fmod(object().rotation - rotationSpeed * Time::Delta(), 360.0f);
}

void DraggablePanel::MoveTo(Vec2 position) {
  const Vec2 half = Screen::kCanvasSize / 2.0f;
  const Rect rect = object().rect();
  for (const int axis : {0, 1}) {
    // The outer max wins for a panel wider than the canvas: with a half of 500 and a rect from
    // -600 to 600 the position is 100, which puts its left edge at -500.
    object().position[axis] = std::max(std::min(position[axis], half[axis] - rect.max[axis]),
                                       -half[axis] - rect.min[axis]);
  }
}

void DraggablePanel::OnDrag(Vec2 movement) {
  MoveTo(object().position + movement * object().scale);
}

void OptionsCanvasAddon::DisableLeaderButton() {
  OptionsController::instance->DisableLeaderButton();
}

Rect UIExtensions::TransformBoundsTo(const Object* source, const Object& target) {
  if (!source) return {};
  return (target.LocalToWorld().Inverse() * source->LocalToWorld()).Bounds(source->rect());
}

float UIExtensions::NormalizeScrollDistance(const ScrollView& scrollView, int axis,
                                            float distance) {
  const Object& view = scrollView.object();
  const float length =
      TransformBoundsTo(&scrollView.content(), view).size()[axis] - view.rect().size()[axis];
  // Content 3000 long in a view of 1000 can scroll 2000, so a distance of 500 gives 0.25.
  return length > 0 ? distance / length : 0;
}

float UIExtensions::ScrollToCenter(const ScrollView& scrollView, const Object& target, int axis) {
  const Object& view = scrollView.object();
  // Positions run left to right, but top to bottom.
  const float sign = axis == 0 ? 1 : -1;
  const float offset =
      sign * (view.rect().center()[axis] - TransformBoundsTo(&target, view).center()[axis]);
  return Clamp01(scrollView.normalizedPosition() -
                 NormalizeScrollDistance(scrollView, axis, offset));
}

}  // namespace qv
