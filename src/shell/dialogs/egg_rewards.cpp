#include "shell/dialogs/egg_rewards.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/random.h"

namespace qv::EggRewards {
namespace {

// Both ranges include their ends.
struct Quality {
  int minGlimos, maxGlimos;
  int minItems, maxItems;
  int itemLimit;
};

constexpr Quality QualityOf(int eggType) {
  return eggType == SurpriseEggType::Egg3   ? Quality{3, 8, 2, 4, 6}
         : eggType == SurpriseEggType::Egg2 ? Quality{2, 5, 1, 2, 3}
                                            : Quality{1, 2, 0, 1, 2};
}

struct PoolShare {
  int Reward::*counter;
  int entries;
};
constexpr PoolShare kPool[] = {{&Reward::winBombs, Const::droppableItemsPoolCount[0]},
                               {&Reward::undoBombs, Const::droppableItemsPoolCount[1]},
                               {&Reward::timeBombs, Const::droppableItemsPoolCount[2]},
                               {&Reward::hintBombs, Const::droppableItemsPoolCount[3]},
                               {&Reward::extractorDays, Const::DROP_CHANCE_EXRACTOR}};

void GenerateRewardItem(Reward& reward) {
  int poolSize = 0;
  for (const PoolShare& share : kPool) poolSize += share.entries;
  const PoolShare* share = kPool;
  for (int entry = Random::Range(0, poolSize); entry >= share->entries; ++share) {
    entry -= share->entries;
  }
  ++(reward.*share->counter);
}

}  // namespace

Reward Roll(int eggType, const Abilities& abilities) {
  const auto bonus = [&](int slot) {
    return abilities[slot] == StyleItemAbility::ExtraEgg ? 1 : 0;
  };
  const Quality quality = QualityOf(eggType);
  const int glimos = 2 * (bonus(ShopCategory::Hat) + bonus(ShopCategory::Glasses)) +
                     Random::Range(quality.minGlimos, quality.maxGlimos + 1);
  const int items = bonus(ShopCategory::Beard) + bonus(ShopCategory::Weapon) +
                    Random::Range(quality.minItems, quality.maxItems + 1);
  Reward reward{.glimos = 2 * glimos};
  for (int i = 0; i < std::min(items, quality.itemLimit); ++i) GenerateRewardItem(reward);
  return reward;
}

Reward Contents(std::string_view kinderReward) {
  Reward reward = RewardString::Parse(kinderReward);
  reward.glimos = std::max(0, reward.glimos);
  for (const PoolShare& share : kPool) reward.*share.counter = std::max(0, reward.*share.counter);
  if (reward != Reward{}) return reward;
  LogInfo("fallback reward ");
  return {.glimos = 1};
}

}  // namespace qv::EggRewards
