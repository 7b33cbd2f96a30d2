/*
 * Turns the layers broken by a landing into items on the board. RollDrops takes the layers in
 * order: a layer rolls against the profile's drop chance, a winner on a freed cell draws a type
 * from a weighted pool, and the result goes to play.pickups. A roll also moves the chance for the
 * next one, so the number and order of rolls matter. The pool is built anew for each draw from the
 * racks and the profile.
 */
#include "board/drops.h"

#include "board/play.h"
#include "model/game_variables.h"
#include "platform/log.h"
#include "platform/random.h"
#include "progression/lives_manager.h"
#include "shell/dialogs/panels_controller.h"

namespace qv {
namespace {

constexpr int kNothing = 0;
constexpr int kRollLimit = 250;
constexpr int kBetterEggRoll = 45;
constexpr int kBestEggRoll = 75;

// DroppableItemsPool unpacks the rows by position, so the order of these fields matters.
struct Droppable {
  int bombType;
  int countIndex;  // into Const::droppableItemsPoolCount
  std::optional<int> unlockedBy = std::nullopt;
};
constexpr Droppable kDroppables[] = {{BombTypeCode::Win, 0, MessageFlag::WinBombLesson},
                                     {BombTypeCode::Undo, 1},
                                     {BombTypeCode::Time, 2},
                                     {BombTypeCode::Hint, 3, MessageFlag::HintBombLesson},
                                     {BombTypeCode::Glimos, 4, MessageFlag::BotArrived},
                                     {BombTypeCode::Life, 6, MessageFlag::BotArrived},
                                     {BombTypeCode::SurpriseEgg, 5, MessageFlag::BotArrived}};

bool HasRoom(const AmmoRackController& rack) {
  const Profile& profile = *GameVariables::instance;
  if (IsGlimosBomb(rack.type)) return true;
  if (IsLivesBomb(rack.type)) {
    // Lives waiting in tempSupply count as taken: with 4 lives, a maximum of 5 and a tempSupply of
    // 1, there is no room.
    return profile.currentLives + rack.tempSupply < LivesManager::instance->getMaxNumberOfLives();
  }
  if (IsKinderBomb(rack.type) && profile.kinderType != SurpriseEggType::None) {
    return false;
  }
  return rack.supply + rack.tempSupply < rack.maxSupply;
}

bool WinsRoll(const Play& play) {
  Profile& profile = *GameVariables::instance;
  const int chance = profile.GetDropChance();
  // Range leaves out its upper end, so a chance of 25 wins on 1 to 25 out of 1 to 249. In the undo
  // lesson the limit is the chance itself, and every roll wins.
  const bool won = Random::Range(1, play.lessons.InUndoLesson() ? chance : kRollLimit) <= chance;
  if (won) {
    profile.ResetExtraDropChance();
  } else {
    profile.IncreaseExtraDropChance();
  }
  return won;
}

int DrawBombType(Play& play) {
  const std::vector<int> pool = GameVariables::instance->specialBombsEnabled
                                    ? DroppableItemsPool(play.racks)
                                    : play.lessons.TakeLessonPool();
  return pool.empty() ? kNothing : Random::Pick(pool);
}

void GenerateEgg(Play& play) {
  const int bonus = GameVariables::instance->getEggQualityBonus();
  LogInfo("limits: {} {}", kBetterEggRoll - bonus, kBestEggRoll - bonus);
  play.generatedKinderType = EggQuality(Random::Range(0, 100), bonus);
  play.racks.RefreshEgg();
  PanelsController::instance->GenerateKinderRewards(play.generatedKinderType);
  // This one is never taken off again, so a board drops at most one egg.
  play.racks.kinderRack()->tempSupply = 1;
}

}  // namespace

std::vector<int> DroppableItemsPool(const RackShelf& racks) {
  std::vector<int> pool;
  for (const auto& [type, countIndex, unlockedBy] : kDroppables) {
    const bool unlocked = !unlockedBy || GameVariables::instance->IsMessageDisplayed(*unlockedBy);
    const bool hasRoom = HasRoom(*racks.getSpecialRacks(type).ammoRack);
    const bool canDrop = unlocked && hasRoom;
    // A locked stock bomb with room is skipped, while one with a full rack leaves blanks, locked
    // or not. With a count of 3 it adds three zeros, and a draw that hits one drops nothing.
    const bool isLeftOut = IsKinderBomb(type) || (BombTypeCode::IsStockBomb(type) && hasRoom);
    if (!canDrop && isLeftOut) continue;
    pool.insert(pool.end(), Const::droppableItemsPoolCount[countIndex], canDrop ? type : kNothing);
  }
  LogInfo("Item Pool Count:{}", pool.size());
  return pool;
}

int EggQuality(int roll, int bonus) {
  // With a bonus of 10 the limits are 35 and 65: a roll of 34 gives Egg1, 35 to 65 give Egg2, and
  // 66 gives Egg3.
  if (roll < kBetterEggRoll - bonus) return SurpriseEggType::Egg1;
  return roll > kBestEggRoll - bonus ? SurpriseEggType::Egg3 : SurpriseEggType::Egg2;
}

std::vector<DroppedItemController*> RollDrops(Play& play, const std::vector<BrokenLayer>& broken) {
  std::vector<DroppedItemController*> items;
  for (const BrokenLayer& layer : broken) {
    // Every cell of a big obstacle rolls, but only its anchor can drop.
    for (int part = 1; part < layer.area; ++part) WinsRoll(play);
    // The roll stands first in the test, so a layer that frees no cell still changes the extra
    // chance.
    if (!WinsRoll(play) || !layer.freedCell) continue;
    const int type = DrawBombType(play);
    if (type == kNothing) continue;
    if (IsKinderBomb(type)) GenerateEgg(play);
    items.push_back(&play.pickups.Drop(play.racks.getSpecialRacks(type), layer.cell));
  }
  return items;
}

}  // namespace qv
