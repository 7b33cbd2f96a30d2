/*
 * Builds the card of the style shop once, with every button it may need, and then fits it to one
 * item at a time. Show reads the profile afresh and switches the buttons on or off. Nothing here
 * listens for changes, so Show must be called again after a purchase, a reroll or a change of what
 * is worn.
 */
#include "progression/shop/item_card.h"

#include "engine/localization.h"
#include "engine/ui/layout_group.h"
#include "model/game_variables.h"
#include "progression/shop/shop_catalogue.h"

namespace qv {
// Members are initialised in the order the header declares them, so card_ and buttons_ must stay
// declared before those built inside them.
ItemCard::ItemCard(Object& canvas, const Actions& actions)
    : card_(ui::Picture(canvas, "ItemCard", "ui/kit/card", {0, -798, 1030, 300}, ui::kSheet)
                .object()),
      name_(ui::Value(card_, "ItemName", {0, 104, 960, 64}, 52)),
      itemDescriptionText_(ui::Value(card_, "ItemDescription", {0, 30, 960, 88}, 36)),
      buttons_(ui::Group(card_, "Buttons", {0, -76, 960, 110})),
      ownership_(ui::Value(buttons_, "Ownership", {0, 0, 440, 90}, 40,
                           {ColorCode::StarEasy, ColorCode::Text})),
      lockedButton_(
          ui::IconButton(buttons_, "LockedButton", "lock", {0, 0}, actions.explainLock).object()),
      glimosShopButton_(PriceButton::Add(buttons_, "PriceButton", {0, 0, 330, 108}, actions.buy)),
      generateButton1_(
          PriceButton::Add(buttons_, "RerollButton", {0, 0, 500, 108}, actions.reroll)) {
  generateButton1_.SetIcon("ui/icons/dice");
  // The buttons are all placed at 0 because this group spreads them along the row.
  buttons_.Add<LayoutGroup>(Axis::Horizontal, 24.0f);
}

void ItemCard::Show(int category, int item) {
  const Profile& profile = *GameVariables::instance;
  const int status = profile.shopItemsStatus[category][item];
  const bool owned = ShopItemStatus::IsOwned(status);

  name_.text = ShopCatalogue::ItemName(category, item);
  itemDescriptionText_.text = ShopCatalogue::ItemDescription(category, item);
  ownership_.object().SetActive(owned);
  ownership_.text = Localize(profile.EquippedItem(category) == item ? "Shop.Worn" : "Shop.Owned");
  lockedButton_.SetActive(status == ShopItemStatus::Locked);
  // A locked item keeps its price button too, next to the lock; only owning it takes the button
  // away.
  glimosShopButton_.object().SetActive(!owned);
  glimosShopButton_.SetPrice(ShopCatalogue::GetGlimosPrice(category, item));
  generateButton1_.text().text =
      Replace(Localize("Shop.Reroll"), "{0}", PriceText(ShopCatalogue::kRerollPrice));
  // Whether the item is owned plays no part: the reroll goes with the Jester in categories that
  // have abilities.
  generateButton1_.object().SetActive(ShopCategory::HasAbility(category) &&
                                      item == StyleItemAbility::Jester);
}

}  // namespace qv
