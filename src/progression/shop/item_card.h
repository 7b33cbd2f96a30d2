// The card at the foot of the style shop, which tells of the item being tried on and carries the
// buttons that go with it.
#pragma once

#include "progression/shop/price_button.h"

namespace qv {

class ItemCard {
 public:
  struct Actions {
    ui::Action explainLock;
    ui::Action buy;
    ui::Action reroll;
  };

  ItemCard(Object& canvas, const Actions& actions);

  void Show(int category, int item);

 private:
  Object& card_;
  Text& name_;
  Text& itemDescriptionText_;
  Object& buttons_;
  Text& ownership_;
  Object& lockedButton_;
  PriceButton glimosShopButton_;
  PriceButton generateButton1_;
};

}  // namespace qv
