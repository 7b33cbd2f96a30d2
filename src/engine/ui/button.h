// Something to tap. It sinks, with all that is on it, while it is held, and pales while it is off.
#pragma once

#include "engine/ui/hit_area.h"

namespace qv {

class Button : public HitArea {
 public:
  explicit Button(std::function<void()> action = nullptr) {
    if (action) Clicked.Bind(std::move(action));
  }

  Event<> Clicked;

  // A button that is off still keeps taps from what lies under it.
  bool interactable = true;
  float disabledAlpha = 0.45f;

  bool isPressed() const { return pressed_; }

 private:
  void OnPress() override { pressed_ = interactable; }
  void OnRelease() override { pressed_ = false; }
  void OnClick() override;
  void OnDisable() override { pressed_ = false; }
  void Adjust(Placement& at) const override;

  bool pressed_ = false;
};

}  // namespace qv
