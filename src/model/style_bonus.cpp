/*
 * Picks the text for a style item from a table indexed by item and then by category, and computes
 * two values that depend on the live profile. The key lookup takes its profile as a parameter,
 * while the other functions read GameVariables::instance, which must exist before they are called.
 */
#include "model/style_bonus.h"

#include "engine/localization.h"
#include "model/game_variables.h"
#include "model/level.h"

namespace qv {
namespace {

using SlotKeys = std::array<std::string_view, ShopCategory::SlotCount>;

// For abilities worded alike in all four slots.
constexpr SlotKeys Same(std::string_view key) { return {key, key, key, key}; }

// By StyleItemAbility, then beard, hat, glasses, weapon.
constexpr SlotKeys kDescriptions[ShopCategory::ItemCount] = {
    Same("_01_NoBonus"),
    Same("_01_AddExtraLives"),
    Same("_01_IcreasedDroprate"),
    Same("_01_ReduceLifeRegen"),
    Same("_01_AddExtraTime"),
    {"_01_ExtraItemEgg", "_01_ExtraGlimoEgg", "_01_ExtraGlimoEgg", "_01_ExtraItemEgg"},
    {"_01_GlimosUndo", "_01_GlimosHint", "_01_GlimosTime", "_01_GlimosWin"},
    {"_01_TVBeard", "_01_TVHat", "_01_TVGlasses", "_01_TVWeapon"},
    Same("_01_BetterEggs"),
    {"_01_RandomFashion", "_01_RandomHeadgear", "_01_RandomEyewear", "_01_RandomWeapons"},
};

}  // namespace

float Level::getLimitedTimeValue() const {
  // The factor is asked for on each call, so the result follows the profile's current bonus.
  return limitedTimeValue * GameVariables::instance->TimeBonusFactor();
}

namespace Util {

std::string ExtractorStatusText() {
  const Profile& profile = *GameVariables::instance;
  return profile.IsExtractorActive() ? profile.bonusExpiryDate.ToDisplayText()
                                     : Localize("Sys.Inactive");
}

std::string_view StyleItemDescriptionKey(const Profile& profile, int set, int category) {
  if (category == ShopCategory::HatColor) return "_01_HeadgearColors";
  if (category == ShopCategory::WeaponColor) return "_01_WeaponColors";
  // Keeps both table indexes in range; the two colour categories were answered above whatever the
  // set.
  if (!ShopCategory::HasAbility(category) || set < 0 || set >= ShopCategory::ItemCount) return {};
  const int rolled = profile.JesterAbility(category);
  // A Jester item shows the ability it rolled: roll 4 reads row 4, "_01_AddExtraTime". Without a
  // roll it shows its own row 9.
  const bool showsRoll = set == StyleItemAbility::Jester && rolled != StyleItemAbility::None;
  return kDescriptions[showsRoll ? rolled : set][category];
}

std::string GetStyleItemDescription(int set, int category) {
  const std::string_view key = StyleItemDescriptionKey(*GameVariables::instance, set, category);
  return key.empty() ? "" : Localize(key);
}

}  // namespace Util
}  // namespace qv
