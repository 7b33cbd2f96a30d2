// The menu that drops from the bar's last button, with the unread badges on it and its entries.
#pragma once

#include "shell/top_bar/bar_widgets.h"

namespace qv {

class BarMenu {
 public:
  // `questsBadge` lies outside the menu, but is lit from the same list.
  BarMenu(Object& bar, Object& questsBadge);

  bool menuExpanded() const { return menuExpanded_; }
  void Toggle();
  void Collapse();
  void SetInteractable(bool value) { optionsButton_.interactable = value; }
  void UpdateNotificationLEDs();

 private:
  Object& outside_;
  Button& optionsButton_;
  Animator& animator_;
  Object& optionsBadge_;
  Object& questsBadge_;
  Object* shopBadge_ = nullptr;
  Object* marketBadge_ = nullptr;
  bool menuExpanded_ = false;
};

}  // namespace qv
