// What a surprise egg holds: rolled once when it drops, and read back when it is opened.
#pragma once

#include <span>
#include <vector>

#include "model/profile.h"
#include "model/reward_string.h"

namespace qv::EggRewards {

// What an egg's items are drawn from, by BombTypeCode. Glimos stand for a day of the extractor
// here: an egg's Glimos come from a roll of their own.
std::vector<int> InitializeItemPoolForKinder();
// Each draw adds one item of the pool to `reward`.
void GenerateRewardItem(Reward& reward, std::span<const int> pool);
void GenerateRewardItems(Reward& reward, std::span<const int> pool, int nrItems);

// For a SurpriseEggType. A hat and glasses with the egg bonus add Glimos; a beard and a weapon add
// items.
Reward Roll(int eggType, const Abilities& abilities, std::span<const int> pool);
// The stored roll. No egg is ever empty: one with nothing in it pays a single Glimo.
Reward ParseResultRewards(std::string_view kinderReward);

}  // namespace qv::EggRewards
