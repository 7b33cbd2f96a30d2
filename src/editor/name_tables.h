// The names by which a designer types things, and an export spells them: "C", "SNAIL_RED", "R3".
// All of them are upper case.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/level.h"

namespace qv {

namespace Const {

// The TileCode or BombTypeCode of a name.
std::optional<int> constToInt(std::string_view name);
// Empty for a code that has no name.
std::string_view intToConst(int code);
// The rack of that name, with nothing in it.
std::optional<Bomb> strToBomb(std::string_view rackName);

}  // namespace Const

struct RackName {
  std::string name;
  Bomb bomb;
};

// In the order in which racks stand on the shelf.
std::span<const RackName> RackNames();
// Empty for a bomb that has no name. A modifier's strength does not count.
std::string_view RackNameOf(int bombType, int strength);

// "RED" for the first of TileCode::Colors, and so on.
std::string_view ColorName(int color);
// "C 4". Row 1 and column 1 are the first inside the ring of walls.
std::string CellName(int row, int column);
std::string UpperCase(std::string_view text);

}  // namespace qv
