/*
 * Answers questions about the style shop's stock from the kDepartments table, and changes a
 * Profile when goods are handed over or a jester ability is rolled. Departments are looked up by
 * their category, not by their position in the table. Charging and saving are left to the caller.
 */
#include "progression/shop/shop_catalogue.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/localization.h"
#include "model/style_bonus.h"
#include "platform/random.h"

namespace qv::ShopCatalogue {
namespace {

// The category must be one of the table's, because the search result is dereferenced as it is.
const Department& DepartmentOf(int category) {
  return *std::ranges::find(kDepartments, category, &Department::category);
}

std::string NameKey(int category, int item) {
  return fmt::format("Shop.{}.{:02}", DepartmentOf(category).name, item);
}

}  // namespace

// The category's range is tested first, since DepartmentOf needs a valid one.
bool Stocks(int category, int item) {
  return category >= 0 && category < ShopCategory::Count && item >= 0 &&
         item < DepartmentOf(category).itemCount;
}

int GetGlimosPrice(int category, int item) {
  // Items above None and up to Jester carry a bonus: such a hat costs 150, a hat beyond Jester
  // 100.
  const bool carriesBonus = item > StyleItemAbility::None && item <= StyleItemAbility::Jester;
  return carriesBonus ? DepartmentOf(category).abilityPrice : kPlainPrice;
}

std::string ItemName(int category, int item) { return Localize(NameKey(category, item)); }

std::string ItemDescription(int category, int item) {
  const std::string bonus = Util::GetStyleItemDescription(item, category);
  return bonus.empty() ? Localize(NameKey(category, item) + ".About") : bonus;
}

std::string NotOwnedMessage(int category, int item) {
  std::string message = Localize("Msg.EquippedLocked");
  message = Replace(message, "{0}", ItemName(category, item));
  return Replace(message, "{1}", Localize(fmt::format("Shop.{}", DepartmentOf(category).name)));
}

LifeEffects LifeEffectsOfTryOn(const Profile& profile) {
  LifeEffects effects;
  for (int slot = 0; slot < ShopCategory::SlotCount; ++slot) {
    const auto changes = [&](int item) {
      // True when exactly one of the two outfits has the item in this slot: putting it on or
      // taking it off counts, keeping it does not.
      return (profile.EquippedItem(slot) == item) != (profile.TryOnItem(slot) == item);
    };
    // Which ability the jester item holds is not looked up, so a change to or from it sets both
    // flags.
    const bool jester = changes(StyleItemAbility::Jester);
    const bool extractor = changes(StyleItemAbility::Extractor);
    effects.onMaximum |= jester || changes(StyleItemAbility::ExtraLife) ||
                         (extractor && (slot == ShopCategory::Hat || slot == ShopCategory::Weapon));
    effects.onInterval |= jester || changes(StyleItemAbility::FasterLives) ||
                          (extractor && slot == ShopCategory::Glasses);
  }
  return effects;
}

void RollJesterAbility(Profile& profile, int slot) {
  const int current = profile.JesterAbility(slot);
  int ability = current;
  // Draws again until the ability differs, so the range must offer at least two.
  while (ability == current) {
    ability = Random::Range(StyleItemAbility::ExtraLife, StyleItemAbility::Jester);
  }
  profile.SetJesterAbility(slot, ability);
}

void HandOver(Profile& profile, int code) {
  const int category = ShopItemCode::Category(code);
  const int item = ShopItemCode::Item(code);
  profile.shopItemsStatus[category][item] = ShopItemStatus::Bought;
  if (item != StyleItemAbility::Jester) return;
  RollJesterAbility(profile, ShopCategory::HasAbility(category) ? category : ShopCategory::Hat);
}

}  // namespace qv::ShopCatalogue
