// What the style shop stocks and charges, and what a change of outfit means for the lives.
#pragma once

#include <array>
#include <string>

#include "model/profile.h"

namespace qv::ShopCatalogue {

struct Department {
  int category;      // a ShopCategory
  const char* name;  // in its objects' names, and in its text keys: "Shop.Hat", "Shop.Hat.03"
  int itemCount;
  int emblem;        // the item shown on its tab
  int abilityPrice;  // of an item that carries a bonus
};

inline constexpr int kPlainPrice = 100;
inline constexpr int kRerollPrice = 1;

// In the order of the tabs.
inline constexpr std::array<Department, ShopCategory::Count> kDepartments{{
    {ShopCategory::Hat, "Hat", ShopCategory::StoredItemCount, 1, 150},
    {ShopCategory::Glasses, "Glasses", ShopCategory::StoredItemCount, 1, kPlainPrice},
    {ShopCategory::Beard, "Beard", ShopCategory::StoredItemCount, 12, kPlainPrice},
    {ShopCategory::Weapon, "Weapon", ShopCategory::StoredItemCount, 10, 150},
    {ShopCategory::HatColor, "HatColor", Const::hatColorsArray.size(), 4, kPlainPrice},
    {ShopCategory::WeaponColor, "WeaponColor", Const::weaponColorsArray.size(), 5, kPlainPrice},
}};

bool Stocks(int category, int item);

// These three are for an item that the shop stocks. The texts are localised.
int GetGlimosPrice(int category, int item);
std::string ItemName(int category, int item);
// Its bonus, or a word about an item that is only for show.
std::string ItemDescription(int category, int item);
// Why what is tried on cannot be worn, naming the item and its tab.
std::string NotOwnedMessage(int category, int item);

struct LifeEffects {
  bool onMaximum = false;
  bool onInterval = false;
};
// What going from the equipped outfit to the one tried on may change.
LifeEffects LifeEffectsOfTryOn(const Profile& profile);

// Gives that slot's jester item an ability at random, and never the one it has.
void RollJesterAbility(Profile& profile, int slot);
// Makes an item the player's own, by ShopItemCode. A jester item comes with a fresh ability; the
// two dyes in the jester's place have none of their own, and roll the hat's.
void HandOver(Profile& profile, int code);

}  // namespace qv::ShopCatalogue
