// Toasts: short messages with an icon that stand over the screen for a moment, then rise and fade.
#pragma once

#include <optional>

#include "engine/assets.h"
#include "engine/object.h"
#include "model/user_controller.h"

namespace qv {

// One toast.
class DebugTextController : public Component {
 public:
  // Builds its look, and starts its life.
  void setValue(const ToastRequest& request);

  // The picture of the style item that a ShopItemCode names, or the toasts' own style-item icon
  // for a code of no category; null for an item of a category that has no picture.
  static const Sprite* GetStyleItemSprite(int shopItem);

  bool outlastsScene() const { return outlastsScene_; }

 private:
  void Update() override;

  Object* bgPanel_ = nullptr;
  float seconds_ = 0;
  float count_ = 0;
  bool outlastsScene_ = false;
};

// Put on a sheet that waits on the player's answer, it keeps the toasts off that sheet while it is
// on show.
class KeepsToastsOff : public Component {
 public:
  KeepsToastsOff();
  ~KeepsToastsOff() override;

  // What those on show cover, in viewport pixels, as one rectangle.
  static std::optional<Rect> OnScreen();
};

// Shows a toast for each request that reaches UserController. The toasts stack in the tallest
// stretch of the screen that leaves the board's cells and the sheets that wait on the player clear;
// one that does not fit there waits until an older one has gone.
class ToastHost : public Component {
 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Show(const ToastRequest& request);
  // Lets in the toasts that have room, and puts those on show in rows.
  void Stack();

  Object* canvas_ = nullptr;
  // The fade clears every toast, which must not hide why the new scene failed.
  std::optional<ToastRequest> errorBehindFade_;
};

}  // namespace qv
