// What a surprise egg holds: rolled once when it drops, and read back when it is opened.
#pragma once

#include <span>
#include <vector>

#include "model/profile.h"
#include "model/reward_string.h"

namespace qv::EggRewards {

// An egg's items come from the pool that stories share.
inline std::vector<int> InitializeItemPoolForKinder() { return ItemPool(); }
inline void GenerateRewardItem(Reward& reward, std::span<const int> pool) {
  AddRandomItems(reward, pool, 1);
}
inline void GenerateRewardItems(Reward& reward, std::span<const int> pool, int nrItems) {
  AddRandomItems(reward, pool, nrItems);
}

// For a SurpriseEggType. A hat and glasses with the egg bonus add Glimos; a beard and a weapon add
// items.
Reward Roll(int eggType, const Abilities& abilities, std::span<const int> pool);
// The stored roll. No egg is ever empty: one with nothing in it pays a single Glimo.
Reward ParseResultRewards(std::string_view kinderReward);

}  // namespace qv::EggRewards
