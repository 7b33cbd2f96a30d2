// The catalogue's tables, read against the live profile.
#include "model/game_variables.h"
#include "model/level_catalogue.h"

namespace qv::Util {

// Without `check` the table alone decides, so a beaten boss still counts.
bool IsBossLevel(int world, int level, bool check) {
  return LevelCatalogue::FindBoss(world, level) &&
         !(check && GameVariables::instance->IsLevelWon(world, level));
}

// The flag makes the reward a one-time one: once it is set, the level pays no more.
bool IsWithGlimosRewardLevel(int world, int level) {
  const FlaggedLevel* reward = LevelCatalogue::FindGlimos(world, level);
  return reward && !GameVariables::instance->IsMessageDisplayed(reward->flag);
}

// An item that is no longer Locked, however that came about, is not offered again.
bool IsWithStyleItemsLevel(int world, int level) {
  const StyleItemLevel* reward = LevelCatalogue::FindStyleItem(world, level);
  return reward && GameVariables::instance->shopItemsStatus[reward->category][reward->item] ==
                       ShopItemStatus::Locked;
}

}  // namespace qv::Util
