#include "shell/small_components.h"

#include "engine/screen.h"
#include "engine/time.h"
#include "engine/ui/scroll_view.h"

namespace qv {

void Rotator::Update() {
  object().rotation = std::fmod(object().rotation - rotationSpeed * Time::Delta(), 360.0f);
}

void DraggablePanel::OnDrag(Vec2 movement) {
  const Vec2 half = Screen::kCanvasSize / 2.0f;
  const Vec2 moved = object().position + movement * object().scale;
  object().position = {std::clamp(moved.x, -half.x, half.x), std::clamp(moved.y, -half.y, half.y)};
}

float UIExtensions::ScrollToCenter(const ScrollView& scrollView, const Object& target) {
  if (scrollView.Travel() == 0) return scrollView.normalizedPosition();
  const Object& view = scrollView.object();
  const Rect bounds = (view.LocalToWorld().Inverse() * target.LocalToWorld()).Bounds(target.rect());
  const float offset = view.rect().center().x - bounds.center().x;
  return Clamp01(scrollView.normalizedPosition() - offset / scrollView.Travel());
}

}  // namespace qv
