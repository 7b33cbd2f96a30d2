/*
 * Keeps two tables of names, one for codes and one for racks, and searches them in both
 * directions. Each is built from the constant lists at its first use and does not change
 * afterwards, so the string views taken from it stay valid while the program runs. The searches
 * are linear and exact, so typed text has to go through UpperCase first.
 */
#include "editor/name_tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "model/const.h"

namespace qv {
namespace {

using namespace TileCode;

// A rack's name ends in its strength. The solution panel's field for it takes two characters, and
// "R10" would not fit.
constexpr int kStrongestBomb = 8;

struct CodeName {
  int code;
  std::string name;
};

// clang-format off
constexpr std::pair<int, const char*> kTiles[] = {
    {Wall, "W"}, {Floor, "C"},
    {Barrel, "BARREL"}, {Box, "BOX"}, {Book, "BOOK"}, {JackInTheBox, "JACK"}, {Cargo, "CARGO"},
    {Crate, "CRATE"}, {Gas, "GAS"}, {Bucket, "BUCKET"}, {Antenna, "ANTENNA"}, {Ladder, "LADDER"},
    {GeometricShape, "SHAPE"}, {BullsEye, "BULLSEYE"}, {ThreeEyedVase, "VASE"},
    {Coconut, "COCONUT"}, {Cannon, "CANNON"}, {Astronaut, "ASTRONAUT"}, {Pipe, "PIPE"},
    {Snail, "SNAIL"}, {Tooth, "TOOTH"}, {Wilson, "WILSON"}, {Tunnel, "TUNNEL"}, {Cone, "CONE"},
    {Engine, "ENGINE"}, {Gate, "GATE"}, {Shield, "SHIELD"}, {Gun, "GUN"}, {Tube, "TUBE"},
    {Boiler, "BOILER"}, {BigBoss, "BIGBOSS"}, {Clouds, "CLOUDS"}, {Sphere, "SPHERE"},
    {Station, "STATION"},
    {Deco, "DECO"}, {DecoCove, "DECO_COVE"}, {DecoGreek, "DECO_GREEK"},
    {DecoVolcano, "DECO_VOLCANO"}, {DecoPark, "DECO_PARK"}, {DecoSpace, "DECO_SPACE"},
    {DecoSnail, "DECO_SNAIL"}, {DecoFactory, "DECO_FACTORY"}, {DecoClouds, "DECO_CLOUDS"}};

// These follow the order of Colors: ColorName finds a color's place there and reads the same place
// here.
constexpr const char* kColorNames[Colors.size()] = {
    "RED", "GREEN", "BLUE", "YELLOW", "ORANGE", "INDIGO", "VIOLET"};

// RackNames walks this list, so its order is that of the shelf. `rack` is the whole name for a
// modifier, and for other bombs the part before the strength.
constexpr struct {
  int type;
  const char* name;
  const char* rack;
} kBombs[] = {
    {BombTypeCode::Plain, "BOMB_PLAIN", "W"},    {BombTypeCode::Red, "BOMB_RED", "R"},
    {BombTypeCode::Green, "BOMB_GREEN", "G"},    {BombTypeCode::Blue, "BOMB_BLUE", "B"},
    {BombTypeCode::Orange, "BOMB_ORANGE", "O"},  {BombTypeCode::Violet, "BOMB_VIOLET", "V"},
    {BombTypeCode::Double, "BOMB_DOUBLE", "BD"}, {BombTypeCode::Ghost, "BOMB_GHOST", "BG"},
    {BombTypeCode::Supply, "BOMB_SUPPLY", "BS"}, {BombTypeCode::Fly, "BOMB_FLY", "BF"},
    {BombTypeCode::Angle, "BOMB_ANGLE", "BA"}};
// clang-format on

const std::vector<CodeName>& CodeNames() {
  static const std::vector<CodeName> table = [] {
    std::vector<CodeName> names;
    for (const auto& [code, name] : kTiles) {
      names.push_back({code, name});
      // A colorable tile has its bare name and one more for each color, such as SNAIL and
      // SNAIL_RED.
      if (!IsColorable(code)) continue;
      for (const int color : Colors) {
        names.push_back({Colored(code, color), fmt::format("{}_{}", name, ColorName(color))});
      }
    }
    for (const auto& bomb : kBombs) names.push_back({bomb.type, bomb.name});
    return names;
  }();
  return table;
}

}  // namespace

std::optional<int> Const::constToInt(std::string_view name) {
  const auto found = std::ranges::find(CodeNames(), name, &CodeName::name);
  return found == CodeNames().end() ? std::nullopt : std::optional(found->code);
}

std::string_view Const::intToConst(int code) {
  // The first match wins, so if a tile and a bomb had the same code, the tile's name would be
  // found.
  const auto found = std::ranges::find(CodeNames(), code, &CodeName::code);
  return found == CodeNames().end() ? std::string_view() : found->name;
}

std::optional<Bomb> Const::strToBomb(std::string_view rackName) {
  // A span's iterators outlive the span, so the search may run on a temporary. Both calls view the
  // same static table, which makes the two iterators comparable.
  const auto found = std::ranges::find(RackNames(), rackName, &RackName::name);
  return found == RackNames().end() ? std::nullopt : std::optional(found->bomb);
}

std::span<const RackName> RackNames() {
  static const std::vector<RackName> table = [] {
    std::vector<RackName> racks;
    for (const auto& bomb : kBombs) {
      if (BombTypeCode::IsModifier(bomb.type)) {
        // A modifier gets a single rack, stored with strength 1 and supply 0. RackNameOf must
        // build the same bomb to find it.
        racks.push_back({bomb.rack, Bomb(1, bomb.type, 0)});
        continue;
      }
      for (int strength = 1; strength <= kStrongestBomb; ++strength) {
        racks.push_back({fmt::format("{}{}", bomb.rack, strength), Bomb(strength, bomb.type, 0)});
      }
    }
    return racks;
  }();
  return table;
}

std::string_view RackNameOf(int bombType, int strength) {
  // The search compares whole bombs, so this one is given the supply 0 that the table has. Red
  // with strength 3 finds "R3"; strength 9 finds nothing.
  const Bomb bomb(BombTypeCode::IsModifier(bombType) ? 1 : strength, bombType, 0);
  const auto found = std::ranges::find(RackNames(), bomb, &RackName::bomb);
  return found == RackNames().end() ? std::string_view() : found->name;
}

std::string_view ColorName(int color) {
  const auto found = std::ranges::find(Colors, color);
  // A color outside Colors gets the first name, not an empty one.
  return kColorNames[found == Colors.end() ? 0 : found - Colors.begin()];
}

std::string CellName(int row, int column) {
  // The letters begin inside the ring, hence the minus one: row 3, column 4 is "C 4". Row 0, on
  // the ring, has no letter.
  return fmt::format("{} {}", Const::MATRIX_LETTERS.at(row - 1), column);
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& letter : upper) {
    // Changes a to z alone, whatever the locale. Digits, commas, spaces and other characters stay
    // as they are.
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return upper;
}

}  // namespace qv
