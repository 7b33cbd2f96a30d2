// The buttons that put a code's name into the selected cell. Each shows a picture of what it stands
// for, and fills the card it is given.
#pragma once

#include "editor/widgets.h"

namespace qv {

// A ground, a decoration or an obstacle that has no colour.
class InputStringsPanelButtonController : public Component {
 public:
  InputStringsPanelButtonController(Object& card, int code);
};

// The kind's own button, over a row of one for each colour.
class InputStringsButtonColorsController : public Component {
 public:
  InputStringsButtonColorsController(Object& card, int kind);

 private:
  static void SetColoredButtonValues(Button& button, int color);
};

}  // namespace qv
