// One line to type in. A tap gives it the keyboard; Enter or a tap elsewhere ends the edit. A
// letter that the font has no picture for is refused as it is typed.
#pragma once

#include <cstdint>

#include "engine/ui/hit_area.h"
#include "engine/ui/text.h"

namespace qv {

class InputField : public HitArea {
 public:
  // Shows what is typed in `label`, and `placeholder` while that is empty.
  explicit InputField(Text& label, Object* placeholder = nullptr);

  // Raised by typing and by SetText alike.
  Event<> Changed;
  Event<> Focused;
  // Enter was pressed; EditEnded has come first.
  Event<> Submitted;
  Event<> EditEnded;

  bool interactable = true;
  int characterLimit = 256;
  // The text is selected when the field gets the keyboard, so the first key replaces it.
  bool selectsOnFocus = false;

  const std::string& text() const { return label_.text; }
  void SetText(std::string_view text);

  bool isFocused() const { return focused_; }
  void Focus();
  void Blur();

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { DropKeyboard(); }
  void OnClick() override { Focus(); }

  // Once a frame, whether at a press elsewhere or in the update.
  void TypeThisFrame();
  void Type(std::string_view keys);
  void DropKeyboard();

  Text& label_;
  Object* placeholder_;
  Object* caret_ = nullptr;
  bool focused_ = false;
  bool selected_ = false;
  double lastKeyTime_ = 0;
  std::int64_t typedFrame_ = -1;
};

}  // namespace qv
