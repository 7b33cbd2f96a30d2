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
  // In place of the Glimo.
  void SetIcon(std::string_view sprite) const { icon_->sprite = LoadSprite(sprite); }

 private:
  Image* icon_ = nullptr;
  Text* text_ = nullptr;
};

// Writes one of the market's prices into the Text on its object, once, when it starts: a purchase
// made meanwhile does not change it.
class PriceApplyer : public Component {
 public:
  static constexpr int kRemoveAds = 1;
  static constexpr int kExtraLifeSlot = 2;

  explicit PriceApplyer(int priceId) : priceId(priceId) {}

  Text* text = nullptr;
  int priceId;

 private:
  void Start() override;
};

}  // namespace qv
