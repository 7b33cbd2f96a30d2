// Turns SDL's events into the game's. A press belongs to the device that began it: the other is
// not heard until the press is over, and every press that is reported also ends.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display.h"

union SDL_Event;

namespace qv {

class InputTranslator {
 public:
  // The window's size in the desktop's units and in pixels, which differ on a dense screen.
  void SetWindow(Vec2 units, Vec2 pixels);

  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
  // For when the releases will go elsewhere.
  void CancelPresses(std::vector<InputEvent>& out);

  bool paused() const { return paused_; }

 private:
  using Kind = InputEvent::Kind;

  void Mouse(Kind kind, std::uint32_t mouseId, Vec2 units, std::vector<InputEvent>& out);
  void Finger(Kind kind, const SDL_Event& event, std::vector<InputEvent>& out);
  void Pointer(const InputEvent& event, std::vector<InputEvent>& out);
  void WindowEvent(int what, std::vector<InputEvent>& out);
  void SetPaused(bool paused, std::vector<InputEvent>& out);
  Vec2 ToViewport(Vec2 pixel) const;

  Vec2 pixels_{1, 1};
  Vec2 pixelsPerUnit_{1, 1};
  Rect viewport_;
  Vec2 mousePosition_{0, 0};
  std::vector<InputEvent> presses_;  // the latest event of each pointer that is down
  bool paused_ = false;
};

}  // namespace qv
