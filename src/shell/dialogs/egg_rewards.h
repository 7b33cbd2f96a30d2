// What a surprise egg holds: rolled once when it drops, and read back when it is opened.
#pragma once

#include "model/profile.h"
#include "model/reward_string.h"

namespace qv::EggRewards {

// For a SurpriseEggType. A hat and glasses with the egg bonus add Glimos; a beard and a weapon add
// items.
Reward Roll(int eggType, const Abilities& abilities);
// The stored roll. No egg is ever empty: one with nothing in it pays a single Glimo.
Reward Contents(std::string_view kinderReward);

}  // namespace qv::EggRewards
