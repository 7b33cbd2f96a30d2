#include "shell/small_components.h"

#include <fmt/core.h>

#include "engine/screen.h"
#include "engine/time.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace qv {

FPSDisplay& FPSDisplay::Create(Object& canvas) {
  const float height = std::floor(Screen::kCanvasSize.y * 2 / 100);
  Object& object = canvas.AddChild("FPSDisplay").Anchored(Anchor::TopLeft).Pivoted(Anchor::TopLeft);
  auto& label = object.At(210, -22).Sized(Screen::kCanvasSize.x, 0).Add<Text>("", height);
  label.style.alignment = Anchor::TopLeft;
  return object.Add<FPSDisplay>(label);
}

void FPSDisplay::Update() {
  deltaTime_ += (Time::UnscaledDelta() - deltaTime_) * 0.1f;
  if (deltaTime_ <= 0) return;
  label_.text.clear();
  fmt::format_to(std::back_inserter(label_.text), "{:.1f} ms ({:.0f} fps)", deltaTime_ * 1000,
                 1 / deltaTime_);
}

void Rotator::Update() {
  object().rotation = std::fmod(object().rotation - rotationSpeed * Time::Delta(), 360.0f);
}

void DraggablePanel::MoveTo(Vec2 position) {
  const Vec2 half = Screen::kCanvasSize / 2.0f;
  const Rect rect = object().rect();
  for (const int axis : {0, 1}) {
    object().position[axis] = std::max(std::min(position[axis], half[axis] - rect.max[axis]),
                                       -half[axis] - rect.min[axis]);
  }
}

void DraggablePanel::OnDrag(Vec2 movement) {
  MoveTo(object().position + movement * object().scale);
}

float UIExtensions::ScrollToCenter(const ScrollView& scrollView, const Object& target) {
  if (scrollView.Travel() == 0) return scrollView.normalizedPosition();
  const Object& view = scrollView.object();
  const Rect bounds = (view.LocalToWorld().Inverse() * target.LocalToWorld()).Bounds(target.rect());
  const float offset = view.rect().center().x - bounds.center().x;
  return Clamp01(scrollView.normalizedPosition() - offset / scrollView.Travel());
}

}  // namespace qv
