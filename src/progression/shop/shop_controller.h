// The style shop, where the mascot tries on, buys and puts on his outfit. Trying on is free and
// lasts until the scene is left; only SaveData changes what he wears.
//
// The price button buys nothing itself. It raises the tutorial event named by the item's
// ShopItemCode in decimal ("5" for beard 5, "105" for hat 5), and the confirmation that listens for
// it calls BuyItem with that code. ShopCatalogue has the codes on sale, their names and prices.
#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "progression/shop/item_card.h"
#include "progression/shop/shop_catalogue.h"
#include "progression/shop/storefront.h"

namespace qv {

class ItemShelf;
class SnapScrollView;

class ShopController : public SingletonComponent<ShopController>, public Storefront {
 public:
  // Builds the scene under `root`.
  explicit ShopController(Object& root);

  // Opens a ShopCategory.
  void SetActiveScroll(int shopCategory);
  // Opens the open category again, from what is tried on there.
  void UpdateShopButtonStatus() { SetActiveScroll(currentActiveCategory_); }
  // Tries on the item in the middle of the open category.
  void SetScrollValue();
  int currentScrollId() const { return currentActiveCategory_; }
  SnapScrollView& currentScrollObject() const;
  // Something has been tried on and not yet applied.
  bool isChangedData() const { return triedOn_.any(); }
  // Whether a category's try-on is still to be applied.
  bool saveBeard() const { return triedOn_[ShopCategory::Beard]; }
  bool saveHat() const { return triedOn_[ShopCategory::Hat]; }
  bool saveGlasses() const { return triedOn_[ShopCategory::Glasses]; }
  bool saveWeapon() const { return triedOn_[ShopCategory::Weapon]; }
  bool saveHatColor() const { return triedOn_[ShopCategory::HatColor]; }
  bool saveWeaponColor() const { return triedOn_[ShopCategory::WeaponColor]; }
  // Applies the try-on, unless it includes something that the player does not own.
  void SaveData();

  static void OnGlimosButtonClick(int category, int item);
  // By ShopItemCode. What is already owned costs nothing, and what is bought is not yet worn.
  void BuyItem(int code);
  // Sells a new ability for the jester item worn in the open category.
  void GenerateJesterItem();
  // Gives the jester item of the open category, just bought, an ability of its own.
  void GenerateJesterItemInit();
  // An item of the open category was tapped, and so has been seen.
  void UpdateNotificationLEDs(int item);

  // What the card shows of an item of each category: its price, its lock or its ability.
  void SetButtonStatusBeard(int item) { card_->Show(ShopCategory::Beard, item); }
  void SetButtonStatusHats(int item) { card_->Show(ShopCategory::Hat, item); }
  void SetButtonStatusGlasses(int item) { card_->Show(ShopCategory::Glasses, item); }
  void SetButtonStatusWeapons(int item) { card_->Show(ShopCategory::Weapon, item); }
  void SetButtonStatusHatColors(int item) { card_->Show(ShopCategory::HatColor, item); }
  void SetButtonStatusWeaponColors(int item) { card_->Show(ShopCategory::WeaponColor, item); }

  static void OnLockedButtonClick();
  // Purchases with money are never on offer, so they are always still loading.
  static void OnShopLoadingClick();
  static void ButtonTap();
  static void TriggerEvent(std::string_view name);

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void AddFittingRoom(Object& canvas);
  void AddShelves(Object& canvas);
  void AddCard(Object& canvas);

  void MarkSeen(int item);
  void UpdateOnTheFly(ShopCatalogue::LifeEffects effects);
  void Redraw();

  std::array<ItemShelf*, ShopCategory::Count> shelves_{};
  std::optional<ItemCard> card_;
  Object* buttonApply_ = nullptr;
  Animator* mascot_ = nullptr;

  int currentActiveCategory_ = ShopCategory::Hat;
  bool instantScroll_ = false;
  std::bitset<ShopCategory::Count> triedOn_;
  // A re-roll changes lives as a new item would.
  bool abilityRegenerated_ = false;
  // The top bar shows what the bot brought, and must show it anew after a change.
  bool updateWhenBot_ = false;
};

}  // namespace qv
