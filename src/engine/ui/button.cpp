/*
 * Turns taps into Clicked while the button is on, and adjusts the placement that its children
 * inherit.
 */
#include "engine/ui/button.h"

#include "engine/placement.h"

namespace qv {

void Button::OnClick() {
  if (interactable) Clicked.Raise();
}

void Button::Adjust(Placement& at) const {
  if (!interactable) at.alpha *= disabledAlpha;
  if (!pressed_) return;
  constexpr float kSink = 7;
  const Vec2 size = at.rect.size();
  // A width of 100 shrinks to 0.93; the bottom edge's middle stays put.
  const Vec2 scale(std::max(0.9f, 1 - kSink / size.x), std::max(0.88f, 1 - 1.5f * kSink / size.y));
  const Vec2 foot(at.rect.center().x, at.rect.min.y);
  at.toScreen = at.toScreen * Affine::Of(foot - foot * scale, 0, scale);
}

}  // namespace qv
