// A choice among a few texts. A tap opens the list; a choice, or a press elsewhere, closes it.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace qv {

class Dropdown : public Component {
 public:
  // `opener` shows and hides `list`; `caption` shows the chosen option.
  Dropdown(Button& opener, Text& caption, Object& list);

  // Raised with its index when the player picks an option.
  Event<int> Picked;

  // `entry` is the option's button in the list.
  void AddOption(std::string_view text, Button& entry);
  const std::vector<std::string>& options() const { return options_; }
  int value() const { return value_; }
  // Raises nothing.
  void SetValue(int index);

 private:
  void OnEnable() override;
  void OnDisable() override { list_.SetActive(false); }

  Object& opener_;
  Text& caption_;
  Object& list_;
  std::vector<std::string> options_;
  int value_ = 0;
};

}  // namespace qv
