/*
 * Rolls the contents of an egg from its type and the worn items, and turns a stored roll back into
 * counts. Roll draws Glimos and items separately, each as a bonus plus a random part.
 * ParseResultRewards cleans up what it reads, so its callers get no negative counts.
 */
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

// Any type other than Egg3 and Egg2 gets the lowest quality.
constexpr Quality QualityOf(int eggType) {
  return eggType == SurpriseEggType::Egg3   ? Quality{3, 8, 2, 4, 6}
         : eggType == SurpriseEggType::Egg2 ? Quality{2, 5, 1, 2, 3}
                                            : Quality{1, 2, 0, 1, 2};
}

}  // namespace

Reward Roll(int eggType, const Abilities& abilities, std::span<const int> pool) {
  const auto bonus = [&](int slot) {
    return abilities[slot] == StyleItemAbility::ExtraEgg ? 1 : 0;
  };
  const Quality quality = QualityOf(eggType);
  // The 1 added to the upper end makes the maximum itself possible. For Egg3 with both bonuses
  // this gives 7 to 12, which is doubled below to 14 to 24 Glimos.
  const int glimos = 2 * (bonus(ShopCategory::Hat) + bonus(ShopCategory::Glasses)) +
                     Random::Range(quality.minGlimos, quality.maxGlimos + 1);
  const int items = bonus(ShopCategory::Beard) + bonus(ShopCategory::Weapon) +
                    Random::Range(quality.minItems, quality.maxItems + 1);
  Reward reward{.glimos = 2 * glimos};
  // The limit can swallow a bonus: the lowest quality with both item bonuses rolls 2 or 3, but
  // gives 2.
  GenerateRewardItems(reward, pool, std::min(items, quality.itemLimit));
  return reward;
}

Reward ParseResultRewards(std::string_view kinderReward) {
  Reward reward = RewardString::Parse(kinderReward);
  // Negative counts become zero before the comparison, so they cannot keep an otherwise empty roll
  // from the fallback.
  for (int* count : {&reward.hintBombs, &reward.timeBombs, &reward.undoBombs, &reward.winBombs,
                     &reward.glimos, &reward.extractorDays}) {
    *count = std::max(0, *count);
  }
  if (reward != Reward{}) return reward;
  LogInfo("fallback reward ");
  return {.glimos = 1};
}

}  // namespace qv::EggRewards
