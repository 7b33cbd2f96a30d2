// What selling for Glimos looks like wherever it happens: the key with a price on it, the price as
// text, and the one way to pay.
#pragma once

#include <string>

#include "shell/ui.h"

namespace qv {

// "150 GLM"
std::string PriceText(int glimos);

// Takes the price and shows the new balance, or says that the player cannot pay it. The caller
// saves, once the goods have been handed over.
[[nodiscard]] bool PayGlimos(int price);

class PriceButton {
 public:
  static PriceButton Add(Object& parent, std::string_view name, ui::Box box, ui::Action action);

  Object& object() const { return *text_->object().parent(); }
  Text& text() const { return *text_; }
  void SetPrice(int glimos) const { text_->text = PriceText(glimos); }

 private:
  Text* text_ = nullptr;
};

}  // namespace qv
