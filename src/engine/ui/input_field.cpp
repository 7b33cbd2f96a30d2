/*
 * Edits a label's text from the keys typed each frame while the field has focus. Focus announces
 * itself as a press, which makes any other focused field take its keys and blur. Typing goes
 * through SetText, which applies the limit and raises Changed. Update places the caret after the
 * typing, so it follows the new text.
 */
#include "engine/ui/input_field.h"

#include "engine/assets.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/utf8.h"
#include "platform/platform.h"

namespace qv {

InputField::InputField(Text& label, Object* placeholder)
    : label_(label), placeholder_(placeholder) {
  label_.style.wrap = false;
}

void InputField::SetText(std::string_view text) {
  text = Utf8::Prefix(text, characterLimit);
  // Equal text raises nothing, so a Changed handler that sets the same text again does not loop.
  if (text == label_.text) return;
  label_.text = text;
  Changed.Raise();
}

void InputField::Focus() {
  if (!interactable || focused_) return;
  // Whichever field has the keyboard takes this for a press elsewhere.
  EventSystem::instance->Pressed.Raise(&object());
  focused_ = true;
  selected_ = selectsOnFocus && !text().empty();
  lastKeyTime_ = Time::UnscaledNow();
  Platform::instance->display().SetTextInput(true);
  Focused.Raise();
}

void InputField::Blur() {
  if (!focused_) return;
  // Focus is gone before the event, so a handler may call Blur harmlessly or Focus anew.
  DropKeyboard();
  EditEnded.Raise();
}

void InputField::DropKeyboard() {
  // OnDisable comes here directly, so switching the field off raises no EditEnded.
  if (std::exchange(focused_, false)) Platform::instance->display().SetTextInput(false);
}

void InputField::Awake() {
  caret_ = &label_.object().AddChild("Caret").Pivoted(Anchor::BottomLeft);
  caret_->Add<Image>(nullptr, label_.color);
  caret_->alpha = 0;
}

void InputField::OnEnable() {
  Listen(EventSystem::instance->Pressed, [this](const Object* pressed) {
    if (pressed == &object()) return;
    // A frame's input ends at a press, so what it typed came first and belongs here.
    TypeThisFrame();
    Blur();
  });
}

void InputField::Update() {
  if (!interactable) Blur();
  TypeThisFrame();
  if (placeholder_) placeholder_->SetActive(text().empty() && !focused_);

  // Counted from the last key, so the caret shows while typing: on at 1.2 seconds, off at 1.7.
  const bool blinkOn = std::fmod(Time::UnscaledNow() - lastKeyTime_, 1.0) < 0.5;
  caret_->alpha = focused_ && blinkOn ? 1 : 0;
  if (!focused_) return;
  const TextLayout& layout = label_.Layout();
  caret_->position =
      layout.end() - label_.object().rect().center() + Vec2(3, -0.15f * layout.fontSize());
  caret_->size = {4, 1.1f * layout.fontSize()};
  if (!selected_) return;
  // The caret spreads over the selection.
  caret_->size.x = layout.extent().x + 6;
  // An extent of 100 gives a width of 106, reaching 3 units past the text on both sides.
  caret_->position.x -= caret_->size.x;
  caret_->alpha = 0.25f;
}

void InputField::TypeThisFrame() {
  // An unfocused field does not mark the frame, so one focused later in it still gets its keys.
  if (!focused_ || std::exchange(typedFrame_, Time::Frame()) == Time::Frame()) return;
  Type(Input::instance->typed());
}

void InputField::Type(std::string_view keys) {
  // Focus is checked for each letter: once Enter or a handler ends the edit, the remaining keys
  // are dropped.
  while (!keys.empty() && focused_) {
    const std::string_view letter = Utf8::Prefix(keys, 1);
    const char32_t code = Utf8::TakeFirst(keys);
    lastKeyTime_ = Time::UnscaledNow();
    // What the font cannot draw would be kept, and shown everywhere, as a box.
    if (code >= ' ' && !Assets::instance->font().Has(code)) continue;
    // The first key uses up the selection: a letter replaces the whole text, a backspace empties
    // it.
    if (code != '\n' && std::exchange(selected_, false)) {
      SetText(code >= ' ' ? letter : "");
    } else if (code == '\n') {
      Blur();
      Submitted.Raise();
    } else if (code == '\b') {
      // Removes a whole character, not a byte, so "né" becomes "n".
      SetText(std::string(Utf8::Prefix(text(), Utf8::Length(text()) - 1)));
    } else if (code >= ' ') {
      SetText(text() + std::string(letter));
    }
  }
}

}  // namespace qv
