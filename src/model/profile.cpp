/*
 * Builds a new player's profile and answers questions about progress, stocks, outfit and bonuses
 * from its fields. Tables of member pointers, indexed by category, let the same code serve the
 * worn outfit and the one being tried on. Abilities are worked out afresh from the outfit on each
 * call, with a jester item replaced by the ability it rolled. The drop chance, egg quality and
 * time bonuses then count how many slots carry the matching ability.
 */
#include "model/profile.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr int kBaseDropChance = 10;
constexpr int kMaxExtraDropChance = 100;
constexpr int kEggQualityStep = 5;
// A one-time message that has been shown, in messagesStatus.
constexpr int kShown = 1;
constexpr int kFirstNewsId = 1;

// By ShopCategory.
constexpr int Profile::*kEquipped[] = {&Profile::glimoBeard,    &Profile::glimoHat,
                                       &Profile::glimoGlasses,  &Profile::glimoWeapon,
                                       &Profile::glimoHatColor, &Profile::glimoWeaponColor};
// Must keep the same category order as kEquipped, since both are indexed by the same number.
constexpr int Profile::*kTriedOn[] = {&Profile::glimoBeardShop,    &Profile::glimoHatShop,
                                      &Profile::glimoGlassesShop,  &Profile::glimoWeaponShop,
                                      &Profile::glimoHatColorShop, &Profile::glimoWeaponColorShop};
// Where each slot's digit sits in jesterAbilities, whose order differs from the slots': hat,
// glasses, beard, weapon. With "120000" the hat, slot 1, reads digit 0 and gets '1', while the
// glasses, slot 2, get '2'.
constexpr std::size_t kJesterDigit[] = {2, 0, 1, 3};

// An item's number doubles as its ability, except for the jester. Categories from SlotCount on add
// no ability.
Abilities AbilitiesOf(const Profile& profile, int Profile::*const (&items)[ShopCategory::Count]) {
  Abilities abilities;
  for (int slot = 0; slot < ShopCategory::SlotCount; ++slot) {
    const int item = profile.*items[slot];
    abilities.ofSlot[slot] = item == StyleItemAbility::Jester ? profile.JesterAbility(slot) : item;
  }
  return abilities;
}

bool FlagExists(int flag) { return flag >= 0 && flag < MessageFlag::Count; }

}  // namespace

int Abilities::Count(int ability) const {
  return static_cast<int>(std::ranges::count(ofSlot, ability));
}

// Lies far in the past, so IsExtractorActive is false for a profile that carries it.
DateTime NoBonusDate() { return DateTime::FromLocal({.year = 1900}); }

// The arrays start at zero, which is Locked for worlds and levels, so only the first level of the
// first world is open. Item 0 of each category is owned from the start.
Profile::Profile() : bonusExpiryDate(NoBonusDate()), lastPromoCodeDate(DateTime::Now()) {
  messagesStatus[MessageFlag::LatestNewsId] = kFirstNewsId;
  worldStatus[0] = WorldStatus::Open;
  levelStatus[0][0] = LevelStatus::Open;
  for (auto& items : shopItemsStatus) items[0] = ShopItemStatus::Unlocked;
  SetShopPurchasableItemDefaultValues();
}

bool Profile::IsMessageDisplayed(int flag) const {
  return FlagExists(flag) && messagesStatus[flag] == kShown;
}

void Profile::SetMessageDisplayed(int flag) {
  if (FlagExists(flag)) messagesStatus[flag] = kShown;
}

void Profile::ResetMessageDisplayed(int flag) {
  if (FlagExists(flag)) messagesStatus[flag] = 0;
}

// LevelExists has to come first: it keeps a bad world or level from indexing the table.
bool Profile::IsLevelWon(int world, int level) const {
  return Const::LevelExists(world, level) && LevelStatus::IsWon(levelStatus[world][level]);
}

int Profile::Score() const {
  int score = 0;
  for (int world = 0; world < Const::WORLDS_COUNT_FOR_DATA_REF; ++world) {
    for (int level = 0; level < Const::LEVELS_COUNT[world]; ++level) {
      // The stored status is not a star count: 4 is one star, 6 is two and 2 is three. Levels with
      // statuses 4, 6, 2 and 1 add 1 + 2 + 3 + 0 = 6.
      score += LevelStatus::Stars(levelStatus[world][level]);
    }
  }
  return score;
}

// Returns the field itself, so callers can change the stock through it. Any type not listed lands
// on the surprise eggs.
int& Profile::StockOf(int bombType) {
  switch (bombType) {
    case BombTypeCode::Undo:
      return clocks;
    case BombTypeCode::Win:
      return eggs;
    case BombTypeCode::Time:
      return vitamins;
    case BombTypeCode::Hint:
      return hints;
    default:
      return kinder;
  }
}

// The category indexes the table directly, so it must be from 0 to Count - 1. The same holds for
// the three accessors below.
int& Profile::EquippedItem(int category) { return this->*kEquipped[category]; }
int Profile::EquippedItem(int category) const { return this->*kEquipped[category]; }
int& Profile::TryOnItem(int category) { return this->*kTriedOn[category]; }
int Profile::TryOnItem(int category) const { return this->*kTriedOn[category]; }

// Puts every premium item back on sale, which also wipes the record of those already bought.
void Profile::SetShopPurchasableItemDefaultValues() {
  for (auto& items : shopItemsStatus) {
    std::fill(&items[ShopCategory::FirstPremiumItem], &items[ShopCategory::ItemCount],
              ShopItemStatus::ForSale);
  }
}

// A string too short for the slot, or a digit outside the real abilities, reads as None. The
// result is never Jester itself, so AbilitiesOf needs no second lookup.
int Profile::JesterAbility(int category) const {
  const std::size_t at = kJesterDigit[category];
  const int ability = at < jesterAbilities.size() ? jesterAbilities[at] - '0' : 0;
  return ability > StyleItemAbility::None && ability < StyleItemAbility::Jester
             ? ability
             : StyleItemAbility::None;
}

// Pads a short string with '0' up to the slot's place. The ability must be from 0 to 9 to fit one
// character.
void Profile::SetJesterAbility(int category, int ability) {
  const std::size_t at = kJesterDigit[category];
  if (jesterAbilities.size() <= at) jesterAbilities.resize(at + 1, '0');
  jesterAbilities[at] = static_cast<char>('0' + ability);
}

Abilities Profile::EquippedAbilities() const { return AbilitiesOf(*this, kEquipped); }
Abilities Profile::TryOnAbilities() const { return AbilitiesOf(*this, kTriedOn); }

int Profile::GetDropChance() const {
  const Abilities abilities = EquippedAbilities();
  int bonuses = abilities.Count(StyleItemAbility::DropChance);
  if (IsExtractorActive())
    bonuses += abilities[ShopCategory::Beard] == StyleItemAbility::Extractor ? 2 : 1;
  // Each bonus adds a fifth. With one bonus and extraDropChance 3 the result is 1.2 × 13 = 15.6,
  // floored to 15.
  const float factor = static_cast<float>(bonuses) / 5 + 1;
  return static_cast<int>(
      std::floor(factor * static_cast<float>(extraDropChance + kBaseDropChance)));
}

void Profile::IncreaseExtraDropChance() {
  // With the base of 10 the sum stops at 110, before the bonus factor raises it.
  extraDropChance = std::min(extraDropChance + 1, kMaxExtraDropChance);
}

// Two BetterEggs slots on Hard make 2 + 2 = 4 steps, a bonus of 20.
int Profile::getEggQualityBonus() const {
  int steps = EquippedAbilities().Count(StyleItemAbility::BetterEggs);
  if (selectedDifficulty == DifficultyCode::Normal) steps += 1;
  if (selectedDifficulty == DifficultyCode::Hard) steps += 2;
  return steps * kEggQualityStep;
}

float Profile::TimeBonusFactor() const {
  // The quarters add up rather than compound: two ExtraTime slots give 1.5.
  return 1 + 0.25f * static_cast<float>(EquippedAbilities().Count(StyleItemAbility::ExtraTime));
}

}  // namespace qv
