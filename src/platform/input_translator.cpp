/*
 * Translates one SDL event at a time into zero or more InputEvents appended to `out`. Mouse and
 * finger events are brought into viewport pixels and then pass through Pointer, which uses
 * presses_ to decide what is reported. Window events drive the paused state, and losing the focus
 * or changing that state cancels the held presses. SetWindow must run before pointer events and
 * after every change of size, since positions are worked out from what it stores.
 */
#include "platform/input_translator.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>

#include "platform/letterbox.h"

namespace qv {
namespace {

void Key(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out) {
  using Kind = InputEvent::Kind;
  const bool down = key.type == SDL_KEYDOWN;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      // A held key repeats its down event; only the first counts here, while Backspace below goes
      // on deleting with each repeat.
      if (!key.repeat) out.push_back({down ? Kind::BackDown : Kind::BackUp});
      break;
    case SDLK_BACKSPACE:
      if (down) out.push_back({Kind::Backspace});
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (down && !key.repeat) out.push_back({Kind::Enter});
      break;
  }
}

}  // namespace

void InputTranslator::SetWindow(Vec2 units, Vec2 pixels) {
  pixels_ = pixels;
  // Units of at least 1 keep a window of no size from dividing by zero. A window of 800 units and
  // 1600 pixels gives 2 pixels per unit.
  pixelsPerUnit_ = pixels / glm::max(units, 1.0f);
  viewport_ = Letterbox(pixels);
}

void InputTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                   event.button.which, Vec2(event.button.x, event.button.y), out);
    case SDL_MOUSEMOTION:
      return Mouse(Kind::PointerMove, event.motion.which, Vec2(event.motion.x, event.motion.y),
                   out);
    case SDL_MOUSEWHEEL:
      // A purely sideways scroll has no vertical part and is left out.
      if (event.wheel.preciseY == 0) return;
      return out.push_back(
          {.kind = Kind::Wheel, .position = mousePosition_, .wheel = event.wheel.preciseY});
    case SDL_FINGERDOWN:
      return Finger(Kind::PointerDown, event, out);
    case SDL_FINGERMOTION:
      return Finger(Kind::PointerMove, event, out);
    case SDL_FINGERUP:
      return Finger(Kind::PointerUp, event, out);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return Key(event.key, out);
    case SDL_TEXTINPUT:
      return out.push_back({.kind = Kind::Text, .text = event.text.text});
    case SDL_WINDOWEVENT:
      return WindowEvent(event.window.event, out);
    case SDL_QUIT:
      return out.push_back({Kind::Terminated});
  }
}

void InputTranslator::Mouse(Kind kind, std::uint32_t mouseId, Vec2 units,
                            std::vector<InputEvent>& out) {
  // SDL can also report a touch as a mouse, and a mouse as a touch in Finger; skipping these
  // copies keeps one press from counting twice.
  if (mouseId == SDL_TOUCH_MOUSEID) return;
  // Stored before Pointer may drop the event, because a wheel event takes its position from here.
  mousePosition_ = ToViewport(units * pixelsPerUnit_);
  Pointer({kind, PointerDevice::Mouse, 0, mousePosition_}, out);
}

void InputTranslator::Finger(Kind kind, const SDL_Event& event, std::vector<InputEvent>& out) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  // SDL gives finger positions as shares of the window from 0 to 1, so they are scaled by its
  // pixels and not by pixelsPerUnit_.
  const Vec2 position = ToViewport(Vec2(finger.x, finger.y) * pixels_);
  Pointer({kind, PointerDevice::Touch, finger.fingerId, position}, out);
}

void InputTranslator::Pointer(const InputEvent& event, std::vector<InputEvent>& out) {
  // The first press speaks for all, since this very check keeps a second device out of the list.
  if (!presses_.empty() && presses_.front().device != event.device) return;

  const auto press = std::ranges::find(presses_, event.finger, &InputEvent::finger);
  const bool held = press != presses_.end();
  if (event.kind == Kind::PointerDown) {
    // A press that begins on the bars beside the viewport is never stored, so its release finds
    // nothing and is dropped too.
    if (held || !Rect{{0, 0}, viewport_.size()}.Contains(event.position)) return;
    presses_.push_back(event);
  } else if (!held) {
    // Without a press, only a mouse has a position worth telling; a finger's stray move or release
    // is ignored.
    const bool hovers = event.kind == Kind::PointerMove && event.device == PointerDevice::Mouse;
    if (!hovers) return;
  } else if (event.kind == Kind::PointerUp) {
    presses_.erase(press);
  } else {
    *press = event;
  }
  // Moves and releases of a held press are reported even outside the viewport, so a drag may leave
  // it and still end.
  out.push_back(event);
}

void InputTranslator::CancelPresses(std::vector<InputEvent>& out) {
  for (const InputEvent& press : presses_) {
    out.push_back({Kind::PointerCancel, press.device, press.finger, press.position});
  }
  // With the list empty, a release that does arrive later is not reported as a second end.
  presses_.clear();
}

void InputTranslator::WindowEvent(int what, std::vector<InputEvent>& out) {
  switch (what) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return SetPaused(true, out);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return SetPaused(false, out);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetPaused(false, out);  // Wayland gives no other sign that a window is back
      return out.push_back({Kind::FocusGained});
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Losing the focus ends the presses but does not pause, as the window may still be in view.
      CancelPresses(out);
      return out.push_back({Kind::FocusLost});
    case SDL_WINDOWEVENT_CLOSE:
      return out.push_back({Kind::CloseRequested});
  }
}

void InputTranslator::SetPaused(bool paused, std::vector<InputEvent>& out) {
  // One change can bring several window events, such as minimized and then hidden; only the first
  // is reported.
  if (paused == paused_) return;
  paused_ = paused;
  // The cancels go out before Paused, so no press is still open when the listener pauses.
  CancelPresses(out);
  out.push_back({paused ? Kind::Paused : Kind::Resumed});
}

// Flips y: SDL counts down from the window's top, the viewport up from its own bottom. In a window
// of 1600 by 1200 the viewport spans (462, 0) to (1137, 1200), so pixel (562, 200) becomes (100,
// 1000).
Vec2 InputTranslator::ToViewport(Vec2 pixel) const {
  return {pixel.x - viewport_.min.x, viewport_.max.y - pixel.y};
}

}  // namespace qv
