/*
 * Moves and sizes the view of the world, by drag, glide, wheel and pinch or by calls from code.
 * LateUpdate pans, then zooms, and last pulls the position back inside the limits, so neither step
 * has to mind them.
 */
#include "engine/camera.h"

#include "engine/input.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"

namespace qv {
namespace {

constexpr float kZoomPerNotch = 1.12f;
constexpr float kGlideFriction = 6;
constexpr float kRestSpeed = 0.02f;  // views a second

}  // namespace

// The size is half the view's height: at size 5, a screen of 1600 by 900 shows about 17.8 by 10.
Vec2 Camera::ViewSize() const { return 2 * size_ * Screen::Size() / Screen::Size().y; }

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
  return Screen::FromWorld().Inverse().Point(screenPoint);
}

void Camera::MoveTo(Vec2 point) {
  object().position = point;
  glide_ = {0, 0};
  KeepInLimits();
}

void Camera::ResizeTo(float size, float seconds) {
  // An ease still running would overwrite the new size in the next frame.
  StopRoutine(easing_);
  if (seconds > 0) {
    easing_ = StartRoutine(Ease(size, seconds));
  } else {
    SetSize(size);
  }
}

void Camera::Fit(const ContentFit& fit, float minimumSize) {
  // World units for each canvas unit, by axis; the larger lets all the content in. Content of 20
  // by 10 in a window of 1000 by 400 needs 0.02 and 0.025, so the height decides.
  const Vec2 needed = fit.content.size() / fit.window.size();
  const float halfCanvas = Screen::kCanvasSize.y / 2;
  size_ = std::max(minimumSize, std::max(needed.x, needed.y) * halfCanvas);
  MoveTo(fit.content.center() - fit.window.center() * (size_ / halfCanvas));
}

void Camera::LateUpdate() {
  if (panAndZoom) {
    Pan();
    Zoom();
  } else {
    dragging_ = false;
    glide_ = {0, 0};
  }
  KeepInLimits();
}

void Camera::Pan() {
  const Pointer& pointer = Input::instance->pointer();
  const float dt = Time::UnscaledDelta();
  // A drag starts once the pointer has slipped, then lasts until release, and only for a press
  // that began in the world.
  dragging_ = pointer.IsDown() && (dragging_ || pointer.HasSlipped()) &&
              EventSystem::instance->pressIsInWorld();
  if (dragging_ && dt > 0) {
    const Vec2 step = -pointer.delta * (ViewSize().y / Screen::Size().y);
    object().position += step;
    // Averaging with the earlier speed keeps one uneven frame from setting the whole glide.
    glide_ = Lerp(glide_, step / dt, 0.5f);
  } else if (pointer.IsDown() || Length(glide_) < kRestSpeed * size_) {
    glide_ = {0, 0};
  } else {
    object().position += glide_ * dt;
    // The exponential makes the slowing independent of the frame rate: two short frames brake as
    // much as one of their joint length.
    glide_ *= std::exp(-kGlideFriction * dt);
  }
}

void Camera::Zoom() {
  const Input& input = *Input::instance;
  const float closer = input.pinch() * std::pow(kZoomPerNotch, input.wheel());
  if (closer == 1 || EventSystem::IsOverScreenCanvas(input.pinchCenter())) return;
  // The point under the fingers stays under them.
  const Vec2 before = ScreenToWorld(input.pinchCenter());
  ResizeTo(size_ / closer);
  object().position += before - ScreenToWorld(input.pinchCenter());
}

void Camera::SetSize(float size) {
  size_ = std::clamp(size, minSize, maxSize);
  Resized.Raise(ViewSize());
}

void Camera::KeepInLimits() {
  if (!limits) return;
  const Vec2 room = (limits->size() - ViewSize()) / 2.0f;
  for (const int axis : {0, 1}) {
    const float middle = limits->center()[axis];
    // Limits 30 wide around a view of 20 leave a reach of 5 to either side. A view wider than the
    // limits has no reach and is held at their middle.
    const float reach = std::max(0.0f, room[axis]);
    object().position[axis] = std::clamp(object().position[axis], middle - reach, middle + reach);
  }
}

Routine Camera::Ease(float to, float seconds) {
  const float from = size_;
  for (float elapsed = 0; elapsed < seconds;) {
    co_await NextFrame{};
    elapsed += Time::UnscaledDelta();
    SetSize(SmoothStep(from, to, elapsed / seconds));
  }
}

}  // namespace qv
