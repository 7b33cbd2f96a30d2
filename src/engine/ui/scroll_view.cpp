/*
 * Keeps the content's place as one offset from its start, which drags change directly and wheel
 * turns change through the velocity. LateUpdate first arranges the content, since the travel
 * depends on its size, then lets it coast unless it is being dragged, places it and reports
 * changes. The offset may leave the range from 0 to Travel() for a while, and coasting springs it
 * back. The snapping kind coasts towards its current item instead, so a wheel turn or the end of a
 * drag just picks an index.
 */
#include "engine/ui/scroll_view.h"

#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace qv {
namespace {

constexpr float kFriction = 3.5f;
constexpr float kSpring = 14;
constexpr float kRestSpeed = 12;
constexpr float kOverscrollGrip = 0.35f;
constexpr float kSpeedPerNotch = 650;
constexpr float kFlingSeconds = 0.15f;

// Eases towards a target, and arrives.
float Approach(float value, float target, float seconds) {
  // The exponential keeps the pace independent of the frame rate: two steps of half the time ease
  // as far as one whole step.
  return std::abs(target - value) < 0.5f ? target
                                         : Lerp(target, value, std::exp(-kSpring * seconds));
}

}  // namespace

Object& ScrollView::AddContent(Object& viewport, Axis axis) {
  viewport.Add<ClipMask>();
  const bool horizontal = axis == Axis::Horizontal;
  Object& content = viewport.AddChild("Content").Pivoted(horizontal ? Anchor::Left : Anchor::Top);
  content.anchorMin = horizontal ? Anchor::BottomLeft : Anchor::TopLeft;
  content.anchorMax = horizontal ? Anchor::TopLeft : Anchor::TopRight;
  return content;
}

float ScrollView::Travel() const {
  return std::max(0.0f, content_.size[axis_] - object().rect().size()[axis_]);
}

float ScrollView::normalizedPosition() const {
  return Travel() > 0 ? Clamp01(offset_ / Travel()) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
  ArrangeContent();
  offset_ = Clamp01(position) * Travel();
  velocity_ = 0;
  PlaceContent();
}

void ScrollView::OnDrag(Vec2 movement) {
  if (Travel() == 0) return;
  const bool pastEnd = offset_ < 0 || offset_ > Travel();
  // A drag to the right lowers the offset, so the content follows the pointer. Past an end, a drag
  // of 100 counts as 35.
  offset_ += (axis_ == 0 ? -movement.x : movement.y) * (pastEnd ? kOverscrollGrip : 1);
}

void ScrollView::OnWheel(float notches) {
  if (Travel() > 0) velocity_ -= notches * kSpeedPerNotch;
}

void ScrollView::Coast(float seconds) {
  offset_ += velocity_ * seconds;
  const float inside = std::clamp(offset_, 0.0f, Travel());
  // Past an end the speed decays at a rate of 28 a second instead of 3.5. Within the ends `inside`
  // equals the offset, and Approach below changes nothing.
  velocity_ *= std::exp(-(inside == offset_ ? kFriction : 2 * kSpring) * seconds);
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
  offset_ = Approach(offset_, inside, seconds);
}

void ScrollView::LateUpdate() {
  ArrangeContent();
  const float seconds = Time::UnscaledDelta();
  if (!dragging_) {
    Coast(seconds);
  } else if (seconds > 0) {
    // Smooths the speed over several frames, for the coast after release. It needs the previous
    // frame's offset, so it must come before the exchange below.
    velocity_ = Lerp(velocity_, (offset_ - lastOffset_) / seconds, 0.4f);
  }
  PlaceContent();

  const bool moved = std::exchange(lastOffset_, offset_) != offset_;
  // lastTravel_ starts at -1, which no travel can equal, so the first frame raises the event.
  const bool resized = std::exchange(lastTravel_, Travel()) != Travel();
  if (moved || resized) Scrolled.Raise();
}

void ScrollView::ArrangeContent() {
  if (auto* layout = content_.Get<LayoutGroup>()) layout->Arrange();
}

void ScrollView::PlaceContent() {
  const float spare = std::max(0.0f, object().rect().size()[axis_] - content_.size[axis_]);
  const float shift = spare * shortAlignment - offset_;
  content_.position[axis_] = axis_ == 0 ? shift : -shift;
}

SnapScrollView::SnapScrollView(Object& content, Axis axis) : ScrollView(content, axis) {
  content.Add<LayoutGroup>(axis).fitContent = true;
}

Object& SnapScrollView::AddItem(std::string_view name, Vec2 size) {
  // This padding centres the first item at offset 0, and so item i at i * Pitch().
  content().Get<LayoutGroup>()->padding = (object().rect().size().x - size.x) / 2;
  const int index = content().childCount();
  Object& item = content().AddChild(name).Sized(size);
  item.Add<Button>([this, index] { ItemClicked.Raise(index); });
  return item;
}

void SnapScrollView::ScrollTo(int index, bool instantly) {
  // Without items the inner max keeps the upper bound at 0, since std::clamp must not get one
  // below the lower bound.
  index = std::clamp(index, 0, std::max(0, content().childCount() - 1));
  velocity_ = 0;
  if (instantly) offset_ = static_cast<float>(index) * Pitch();
  if (std::exchange(index_, index) != index) IndexChanged.Raise(index);
}

float SnapScrollView::Pitch() const {
  if (content().childCount() == 0) return 1;
  return content().child(0).size.x + content().Get<LayoutGroup>()->spacing;
}

void SnapScrollView::Coast(float seconds) {
  offset_ = Approach(offset_, static_cast<float>(index_) * Pitch(), seconds);
}

void SnapScrollView::OnWheel(float notches) { ScrollTo(index_ + (notches < 0 ? 1 : -1)); }

void SnapScrollView::OnDragEnd() {
  ScrollView::OnDragEnd();
  // With a pitch of 300, offset 320 and velocity 1000 aim at 320 + 150 = 470, which rounds to item
  // 2.
  ScrollTo(static_cast<int>(std::lround((offset_ + velocity_ * kFlingSeconds) / Pitch())));
}

}  // namespace qv
