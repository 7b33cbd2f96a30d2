// What the player is doing this frame: one pointer (the mouse or the first finger), zooming, the
// back key and typing. A press and its release are never seen in the same frame.
#pragma once

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/singleton.h"

namespace qv {

enum class PointerPhase { None, Began, Moved, Stationary, Ended, Cancelled };

struct Pointer {
  // Pixels on either axis that a finger may slip and still tap.
  static constexpr float kTapSlop = 10;

  PointerDevice device = PointerDevice::Mouse;
  PointerPhase phase = PointerPhase::None;
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  Vec2 delta{0, 0};

  bool IsDown() const { return phase >= PointerPhase::Began && phase <= PointerPhase::Stationary; }
  bool HasSlipped() const;
  // Released now: a finger near its press, the mouse exactly on it.
  bool IsTap() const;
};

class Input : public Singleton<Input> {
 public:
  const Pointer& pointer() const { return pointer_; }
  // How much further apart two fingers are than a frame ago. A second finger cancels the pointer.
  float pinch() const { return pinch_; }
  Vec2 pinchCenter() const;
  float wheel() const { return wheel_; }
  bool backHeld() const { return backHeld_; }
  // UTF-8, with '\b' for backspace and '\n' for enter.
  const std::string& typed() const { return typed_; }

  void Push(InputEvent event) { queue_.push_back(std::move(event)); }
  void Advance();

 private:
  struct Finger {
    std::int64_t id;
    Vec2 position;
  };

  void Apply(const InputEvent& event);
  void Press(const InputEvent& event);
  void Move(const InputEvent& event);
  void Release(const InputEvent& event, PointerPhase phase);

  std::vector<InputEvent> queue_;
  std::vector<Finger> fingers_;
  Pointer pointer_;
  float pinch_ = 1;
  float wheel_ = 0;
  bool backHeld_ = false;
  std::string typed_;
};

}  // namespace qv
