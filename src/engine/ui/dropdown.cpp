/*
 * Ties an opener, a caption and a list together through the buttons' clicks and the event system's
 * presses.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/event_system.h"

namespace qv {

Dropdown::Dropdown(Button& opener, Text& caption, Object& list)
    : opener_(opener.object()), caption_(caption), list_(list.Hidden()) {
  opener.Clicked.Bind([this] { list_.SetActive(!list_.activeSelf()); });
}

void Dropdown::AddOption(std::string_view text, Button& entry) {
  entry.Clicked.Bind([this, index = static_cast<int>(options_.size())] {
    list_.SetActive(false);
    SetValue(index);
    Picked.Raise(index);
  });
  options_.emplace_back(text);
  // Fills the caption once the first option exists; later additions keep the current choice.
  SetValue(value_);
}

void Dropdown::SetValue(int index) {
  caption_.text = options_.at(index);
  value_ = index;
}

void Dropdown::OnEnable() {
  Listen(EventSystem::instance->Pressed, [this](const Object* pressed) {
    // Closing on the opener's own press would make its click open the list again.
    if (pressed != &opener_ && !(pressed && pressed->IsWithin(list_))) list_.SetActive(false);
  });
}

}  // namespace qv
