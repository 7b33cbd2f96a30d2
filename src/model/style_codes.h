// The mascot's wardrobe: the shop's categories, what the player owns of them, and the bonus that
// each item carries.
#pragma once

namespace qv {

namespace ShopCategory {
inline constexpr int Beard = 0;
inline constexpr int Hat = 1;
inline constexpr int Glasses = 2;
inline constexpr int Weapon = 3;
inline constexpr int HatColor = 4;
inline constexpr int WeaponColor = 5;
inline constexpr int None = 50;

inline constexpr int Count = 6;
inline constexpr int SlotCount = 4;   // the categories that carry an ability come first
inline constexpr int ItemCount = 10;  // of dyes, and of the items that have a StyleItemAbility
inline constexpr int StoredItemCount = 15;  // the items past those are only for show
inline constexpr int FirstPremiumItem = 5;

constexpr bool HasAbility(int category) { return category >= Beard && category <= Weapon; }
}  // namespace ShopCategory

namespace ShopItemStatus {
inline constexpr int Locked = 0;
inline constexpr int Unlocked = 1;
inline constexpr int ForSale = 2;
inline constexpr int Granted = 3;
inline constexpr int Bought = 4;

constexpr bool IsOwned(int status) {
  return status == Unlocked || status == Granted || status == Bought;
}
}  // namespace ShopItemStatus

// One number for an item of a category.
namespace ShopItemCode {
constexpr int Of(int category, int item) { return category * 100 + item; }
constexpr int Category(int code) { return code / 100; }
constexpr int Item(int code) { return code % 100; }
}  // namespace ShopItemCode

// An item's ability is its index in its category.
namespace StyleItemAbility {
inline constexpr int None = 0;
inline constexpr int ExtraLife = 1;
inline constexpr int DropChance = 2;
inline constexpr int FasterLives = 3;
inline constexpr int ExtraTime = 4;
inline constexpr int ExtraEgg = 5;
inline constexpr int SpecialBombGlimos = 6;
inline constexpr int Extractor = 7;
inline constexpr int BetterEggs = 8;
inline constexpr int Jester = 9;  // stands for a rolled ability
}  // namespace StyleItemAbility

}  // namespace qv
