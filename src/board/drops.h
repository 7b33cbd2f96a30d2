// The luck of a landing: each broken piece rolls for a drop, and a cell that has become free may
// leave a special bomb, a Glimo, a life or a surprise egg.
#pragma once

#include <vector>

#include "board/tile_grid.h"
#include "model/bomb_codes.h"

namespace qv {

class DroppedItemController;
class Play;
class RackShelf;

// Returns what it has put on the board.
std::vector<DroppedItemController*> RollDrops(Play& play, const std::vector<BrokenLayer>& broken);

// The BombTypeCodes that a drop is drawn from. What cannot drop mostly leaves blanks (0) in its
// place, so that the rare things stay rare. An egg leaves none, and nor does a bomb yet to be
// taught.
std::vector<int> DroppableItemsPool(const RackShelf& racks);

// The kinds that the pool treats apart.
constexpr bool IsWinBomb(int type) { return type == BombTypeCode::Win; }
constexpr bool IsHintBomb(int type) { return type == BombTypeCode::Hint; }
constexpr bool IsGlimosBomb(int type) { return type == BombTypeCode::Glimos; }
constexpr bool IsLivesBomb(int type) { return type == BombTypeCode::Life; }
constexpr bool IsKinderBomb(int type) { return type == BombTypeCode::SurpriseEgg; }

// The SurpriseEggType for a roll from 0 to 99.
int EggQuality(int roll, int bonus);

}  // namespace qv
