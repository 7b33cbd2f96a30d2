// The kinds of bomb a rack can hold, as level files store them, and the set of modifiers that can
// be armed for the next throw.
#pragma once

#include <array>

namespace qv {

namespace BombTypeCode {
inline constexpr int Plain = 900;
inline constexpr int Red = 901;
inline constexpr int Green = 902;
inline constexpr int Blue = 903;
inline constexpr int Yellow = 904;  // the rules know yellow and indigo, though no rack holds them
inline constexpr int Orange = 920;
inline constexpr int Indigo = 922;
inline constexpr int Violet = 923;

inline constexpr int Undo = 905;
inline constexpr int Win = 906;
inline constexpr int Time = 907;
inline constexpr int Hint = 908;
inline constexpr int SurpriseEgg = 937;

inline constexpr int Double = 930;  // one more cell of range
inline constexpr int Ghost = 931;   // passes decorations
inline constexpr int Supply = 932;  // the bomb returns to its rack
inline constexpr int Fly = 933;     // crosses walls and fly-only floor
inline constexpr int Angle = 936;   // runs along the diagonals

// Hidden racks, which only receive pickups.
inline constexpr int Token = 934;
inline constexpr int Glimos = 935;
inline constexpr int Life = 938;

inline constexpr std::array<int, 5> AllModifiers{Double, Ghost, Supply, Fly, Angle};

// A bomb that explodes, the plain one included.
constexpr bool IsColorBomb(int type) {
  return (type >= Plain && type <= Yellow) || type == Orange || type == Indigo || type == Violet;
}
// One of the four that the player keeps a stock of and can buy.
constexpr bool IsStockBomb(int type) { return type >= Undo && type <= Hint; }
constexpr bool IsSpecial(int type) { return IsStockBomb(type) || type == SurpriseEgg; }
constexpr bool IsModifier(int type) { return (type >= Double && type <= Fly) || type == Angle; }
constexpr bool IsHiddenRack(int type) { return type == Token || type == Glimos || type == Life; }
}  // namespace BombTypeCode

struct Modifiers {
  bool isDoubleBombUsed = false;
  bool isGhostBombUsed = false;
  bool isSupplyBombUsed = false;
  bool isFlyBombUsed = false;
  bool isAngleBombUsed = false;

  // By BombTypeCode. A type that is no modifier is never armed.
  constexpr bool Has(int type) const { return FlagOf(type) && this->*FlagOf(type); }
  constexpr void Set(int type, bool armed = true) {
    if (FlagOf(type)) this->*FlagOf(type) = armed;
  }
  constexpr bool Any() const {
    return isDoubleBombUsed || isGhostBombUsed || isSupplyBombUsed || isFlyBombUsed ||
           isAngleBombUsed;
  }
  bool operator==(const Modifiers&) const = default;

 private:
  static constexpr bool Modifiers::*FlagOf(int type) {
    switch (type) {
      case BombTypeCode::Double:
        return &Modifiers::isDoubleBombUsed;
      case BombTypeCode::Ghost:
        return &Modifiers::isGhostBombUsed;
      case BombTypeCode::Supply:
        return &Modifiers::isSupplyBombUsed;
      case BombTypeCode::Fly:
        return &Modifiers::isFlyBombUsed;
      case BombTypeCode::Angle:
        return &Modifiers::isAngleBombUsed;
      default:
        return nullptr;
    }
  }
};

// The player's special bombs.
struct SpecialStocks {
  int undo = 0;
  int win = 0;
  int time = 0;
  int hint = 0;
  int surpriseEgg = 0;
};

}  // namespace qv
