/*
 * Turns queued platform events into the state of one frame. Advance first clears what lasts a
 * single frame, then applies events up to and including the first press or release, and leaves the
 * rest for later frames. The list of fingers holds those that are down, while the pointer follows
 * the first of them. A second finger cancels the pointer, and a new press begins one again once
 * the list has been empty.
 */
#include "engine/input.h"

#include "engine/math.h"

namespace qv {
namespace {

using Kind = InputEvent::Kind;

// A frame takes at most one of these, so that no listener can miss one.
bool IsEdge(Kind kind) {
  return kind == Kind::PointerDown || kind == Kind::PointerUp || kind == Kind::PointerCancel ||
         kind == Kind::BackDown || kind == Kind::BackUp;
}

}  // namespace

bool Pointer::HasSlipped() const {
  // Measured per axis: a slip of (10, 10) is still a tap, one of (11, 0) is not.
  const Vec2 slip = position - pressPosition;
  return std::abs(slip.x) > kTapSlop || std::abs(slip.y) > kTapSlop;
}

bool Pointer::IsTap() const {
  if (phase != PointerPhase::Ended) return false;
  return device == PointerDevice::Touch ? !HasSlipped() : position == pressPosition;
}

Vec2 Input::pinchCenter() const {
  return fingers_.size() < 2 ? pointer_.position
                             : (fingers_[0].position + fingers_[1].position) / 2.0f;
}

void Input::Advance() {
  // A pointer that is down rests as Stationary until a move arrives; Ended and Cancelled have had
  // their one frame and become None.
  pointer_.phase = pointer_.IsDown() ? PointerPhase::Stationary : PointerPhase::None;
  pointer_.delta = {0, 0};
  pinch_ = 1;
  wheel_ = 0;
  typed_.clear();

  auto next = queue_.begin();
  while (next != queue_.end()) {
    const InputEvent& event = *next++;
    Apply(event);
    // Down, Move, Up, Down takes three frames: the press, then the move with the release, then the
    // second press.
    if (IsEdge(event.kind)) break;
  }
  queue_.erase(queue_.begin(), next);
}

void Input::Apply(const InputEvent& event) {
  switch (event.kind) {
    case Kind::PointerDown:
      return Press(event);
    case Kind::PointerMove:
      return Move(event);
    case Kind::PointerUp:
      return Release(event, PointerPhase::Ended);
    case Kind::PointerCancel:
      return Release(event, PointerPhase::Cancelled);
    case Kind::Wheel:
      wheel_ += event.wheel;
      // Lets pinchCenter give the place of the wheel when no finger is down.
      if (!pointer_.IsDown()) pointer_.position = event.position;
      return;
    case Kind::BackDown:
    case Kind::BackUp:
      backHeld_ = event.kind == Kind::BackDown;
      return;
    case Kind::Text:
      typed_ += event.text;
      return;
    case Kind::Backspace:
      typed_ += '\b';
      return;
    case Kind::Enter:
      typed_ += '\n';
      return;
    case Kind::Paused:
      // The releases may never come.
      if (pointer_.IsDown()) pointer_.phase = PointerPhase::Cancelled;
      fingers_.clear();
      backHeld_ = false;
      return;
    default:
      return;
  }
}

void Input::Press(const InputEvent& event) {
  // A repeated press of one id replaces its old entry, so it is not taken for a second finger.
  std::erase_if(fingers_, [&](const Finger& finger) { return finger.id == event.finger; });
  fingers_.push_back({event.finger, event.position});
  if (fingers_.size() == 1) {
    pointer_ = {event.device, PointerPhase::Began, event.position, event.position};
  } else if (pointer_.IsDown()) {
    pointer_.phase = PointerPhase::Cancelled;
  }
}

void Input::Move(const InputEvent& event) {
  const auto finger = std::ranges::find(fingers_, event.finger, &Finger::id);
  if (finger == fingers_.end()) return;
  // With one finger, front and back are the same, the span is 0 and pinch_ stays as it is.
  const auto span = [this] { return Length(fingers_.front().position - fingers_.back().position); };
  const float before = span();
  finger->position = event.position;
  // Ratios multiply over the frame's moves: a span going from 100 to 150 and then to 120 gives 1.5
  // * 0.8 = 1.2, the change as a whole.
  if (before > 0 && span() > 0) pinch_ *= span() / before;

  if (!pointer_.IsDown() || event.position == pointer_.position) return;
  pointer_.delta += event.position - pointer_.position;
  pointer_.position = event.position;
  pointer_.phase = PointerPhase::Moved;
}

void Input::Release(const InputEvent& event, PointerPhase phase) {
  // Takes in the final position first, so that delta and the tap test include it; the phase set
  // below then replaces Moved. A cancelled finger keeps its last position.
  if (phase == PointerPhase::Ended) Move(event);
  const auto lifted =
      std::erase_if(fingers_, [&](const Finger& f) { return f.id == event.finger; });
  if (lifted > 0 && pointer_.IsDown()) pointer_.phase = phase;
}

}  // namespace qv
