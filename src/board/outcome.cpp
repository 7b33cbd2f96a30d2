/*
 * Decides when a level is over and what follows. RequestTest leaves a mark that RunDueTest acts on
 * once no bomb is in flight, leading to Win or Lose, while a win bomb goes straight to WinByBomb.
 * Both kinds of win pass through BeforeRaiseGamePanelWon, which gives at most one reward. A reward
 * raises a tutorial event and parks the dialog type for RaiseGameWonPanel. Each ending sets
 * isOver_ first, which keeps RunDueTest from ending the level again.
 */
#include "board/outcome.h"

#include <fmt/core.h>

#include "board/play.h"
#include "model/explosion.h"
#include "model/game_variables.h"
#include "model/level_catalogue.h"
#include "model/user_controller.h"
#include "progression/notification_controller.h"
#include "progression/quests/story_controller.h"
#include "shell/active_board.h"
#include "shell/audio_controller.h"
#include "shell/top_bar/options_controller.h"
#include "tutorial/event_manager.h"

namespace qv {
namespace {

// Indexed by ShopCategory. The words become part of the event names built in UnlockShopItem, so
// they have to match those events.
constexpr const char* kCategoryWords[ShopCategory::Count] = {"Beard",  "Hat",      "Glasses",
                                                             "Weapon", "HatColor", "Paint"};
constexpr int kLevelGlimos = 50;
// The game's first levels give three stars on any difficulty.
constexpr int kFreeStarLevels = 3;

void OpenLevel(Profile& profile, int world, int level) {
  if (!Const::LevelExists(world, level)) return;
  int& status = profile.levelStatus[world][level];
  // A level that is already open or won keeps its status.
  if (status == LevelStatus::Locked) status = LevelStatus::Open;
}

// Returns the DialogType that celebrates it.
int RecordWin(Profile& profile, int world, int level, int difficulty) {
  int& status = profile.levelStatus[world][level];
  status = world == 0 && level < kFreeStarLevels ? LevelStatus::WonHard
                                                 : LevelStatus::AfterWin(status, difficulty);
  if (Const::LevelExists(world, level + 1)) {
    OpenLevel(profile, world, level + 1);
  } else if (Const::LevelExists(world + 1, 0)) {
    OpenLevel(profile, world + 1, 0);
    // Only the win that unlocks the next world celebrates it. A replay of the last level finds
    // that world open and ends as a plain Victory.
    if (profile.worldStatus[world + 1] == WorldStatus::Locked) {
      profile.worldStatus[world + 1] = WorldStatus::Open;
      return DialogType::WorldComplete;
    }
  } else if (!profile.IsMessageDisplayed(MessageFlag::GameComplete)) {
    profile.gameComplete = true;
    return DialogType::ChallengesComplete;
  }
  return DialogType::Victory;
}

void CompleteWorldIfAllWon(Profile& profile, int world) {
  // The row is cut at the world's level count, so entries beyond it have no say.
  const auto levels = profile.levelStatus[world] | std::views::take(Const::LEVELS_COUNT[world]);
  if (!std::ranges::all_of(levels, LevelStatus::IsWon)) return;
  // The exchange tells whether this win changed anything, so a replay in a complete world queues
  // no save.
  if (std::exchange(profile.worldStatus[world], WorldStatus::Complete) != WorldStatus::Complete) {
    UserController::SaveInQueue();
  }
}

// Time and hint bombs are no way on: a player left with only those has lost.
bool CanChangeBoard(int bombType) {
  return BombTypeCode::IsColorBomb(bombType) || bombType == BombTypeCode::Undo ||
         bombType == BombTypeCode::Win;
}

}  // namespace

// An armed supply modifier keeps the level going only through the bomb that it brings back, which
// is on its way to its rack by then. With no colour bomb left it brings nothing back.
bool Outcome::isGameLost(bool moveToRecord) const {
  return std::ranges::none_of(play_.racks.ammoRackControllers(), [&](const Racks& pair) {
    const AmmoRackController& rack = *pair.ammoRack;
    // A bomb still on its way to the rack counts, even while the supply reads 0.
    const bool hasBomb = rack.supply > 0 || play_.pickups.isPickingItem(rack);
    // A rack that the throw rules refuse is no way on: a win bomb on an unbeaten boss, an undo
    // with nothing to take back.
    const bool mayThrow =
        (moveToRecord && rack.type == BombTypeCode::Undo) || play_.IsUsable(rack.type);
    return CanChangeBoard(rack.type) && hasBomb && mayThrow;
  });
}

void Outcome::StartGame() {
  if (!std::exchange(isGameStarted, true)) ActiveBoard::GameStarted.Raise();
}

void Outcome::RequestTest() {
  testDue_ = true;
  RunDueTest();
}

void Outcome::RunDueTest() {
  // The exchange stands last, so the mark is cleared only when the test really runs. With two
  // bombs in flight, the first landing leaves it set and the second one runs the test.
  if (isOver_ || !play_.bombGuids.empty() || !std::exchange(testDue_, false)) return;
  // The obstacles are counted before the bombs, so a last bomb that clears the board wins.
  if (Util::CountBoardObstacles(play_.tiles.boardMatrix()) == 0) {
    Win();
  } else if (isGameLost()) {
    Lose();
  }
}

void Outcome::Win() {
  isOver_ = true;
  if (std::exchange(isGameStarted, false)) ActiveBoard::GameEndedWin.Raise();
  play_.pickups.pickupDroppedItems(false);
  // An edited board leaves here, before level statuses and quests are touched.
  if (play_.isEdited()) return BeforeRaiseGamePanelWon(DialogType::Victory);

  Profile& profile = *GameVariables::instance;
  // Has to come before BeforeRaiseGamePanelWon, where the shop item and the Glimos are given only
  // if IsLevelWon holds.
  const int dialog = RecordWin(profile, play_.world, play_.level, play_.difficulty);
  UserController::SaveInQueue();
  BeforeRaiseGamePanelWon(dialog);
  StoryController::instance->UpdateQuest(QuestId::OfLevel(play_.world, play_.level));
  CompleteWorldIfAllWon(profile, play_.world);
  UserController::SaveToDisk();
}

void Outcome::Lose() {
  isOver_ = true;
  play_.pickups.pickupDroppedItems(false);
  ActiveBoard::GameCompleted.Raise(DialogType::Defeat);
  if (std::exchange(isGameStarted, false)) ActiveBoard::GameEndedLoss.Raise();
  UserController::SaveToDisk();
}

void Outcome::WinByBomb() {
  // The test that landBombOnTile requests after the win bomb finds the level over and does
  // nothing.
  isOver_ = true;
  play_.pickups.pickupDroppedItems(false);
  // Opens the next level without marking this one as won, so rewards that ask IsLevelWon still
  // wait for a real win. On a world's last level nothing opens, as level + 1 does not exist there.
  if (!play_.isEdited()) OpenLevel(*GameVariables::instance, play_.world, play_.level + 1);
  UserController::SaveInQueue();
  if (std::exchange(isGameStarted, false)) ActiveBoard::GameEndedLoss.Raise();
  play_.tiles.ExplodeAll();
  BeforeRaiseGamePanelWon(DialogType::Victory);
  UserController::SaveToDisk();
}

void Outcome::BeforeRaiseGamePanelWon(int dialogType) {
  victory = true;
  // The first match is taken: a level with both a style item and a boss would give the item alone.
  if (const auto* item = LevelCatalogue::FindStyleItem(play_.world, play_.level)) {
    UnlockShopItem(*item, dialogType);
  } else if (const auto* boss = LevelCatalogue::FindBoss(play_.world, play_.level)) {
    UnlockMessageAfterWin(*boss, dialogType);
  } else if (const auto* glimos = LevelCatalogue::FindGlimos(play_.world, play_.level)) {
    GiveGlimos(*glimos, dialogType);
  } else {
    EndWithoutReward(dialogType);
  }
}

void Outcome::UnlockShopItem(const StyleItemLevel& reward, int dialogType) {
  Profile& profile = *GameVariables::instance;
  int& status = profile.shopItemsStatus[reward.category][reward.item];
  if (status != ShopItemStatus::Locked || !profile.IsLevelWon(reward.world, reward.level)) {
    RaiseGameWonPanel(dialogType);
    return EventManager::TriggerEvent(TutorialEventName::EventEnd);
  }
  AudioController::RewardItem();
  status = ShopItemStatus::Unlocked;
  UserController::SaveInQueue();
  NotificationController::instance->AppendNotification(reward.category, reward.item);
  ActiveBoard::ItemUnlocked.Raise();
  // No panel is raised on this path. The dialog type waits here until RaiseGameWonPanel is called.
  itemUnlockDialogType = dialogType;
  // The category at index 1 with item 3 gives EventUnlockHat03.
  EventManager::TriggerEvent(
      fmt::format("EventUnlock{}{:02}", kCategoryWords[reward.category], reward.item));
}

void Outcome::UnlockMessageAfterWin(const BossLevel& boss, int dialogType) {
  Profile& profile = *GameVariables::instance;
  if (profile.IsMessageDisplayed(boss.afterBossFlag)) return EndWithoutReward(dialogType);
  AudioController::BossDefeat();
  itemUnlockDialogType = dialogType;
  profile.SetMessageDisplayed(boss.afterBossFlag);
  UserController::SaveInQueue();
  // World 0, level 9 gives EventAfterBossW01L10.
  EventManager::TriggerEvent(
      fmt::format("EventAfterBossW{:02}L{:02}", boss.world + 1, boss.level + 1));
}

void Outcome::GiveGlimos(const FlaggedLevel& reward, int dialogType) {
  Profile& profile = *GameVariables::instance;
  if (profile.IsMessageDisplayed(reward.flag) || !profile.IsLevelWon(reward.world, reward.level)) {
    RaiseGameWonPanel(dialogType);
    return EventManager::TriggerEvent(TutorialEventName::EventEnd);
  }
  AudioController::RewardItem();
  AddCapped(profile.glimos, kLevelGlimos);
  profile.SetMessageDisplayed(reward.flag);
  OptionsController::instance->UpdateGlimosValue(kLevelGlimos);
  UserController::SaveInQueue();
  itemUnlockDialogType = dialogType;
  // The number is the flag's distance from GiveGlimos01 plus one, so these flags have to be
  // consecutive: the flag two above it gives EventGiveGlimos03.
  EventManager::TriggerEvent(
      fmt::format("EventGiveGlimos{:02}", reward.flag - MessageFlag::GiveGlimos01 + 1));
}

void Outcome::EndWithoutReward(int dialogType) {
  EventManager::TriggerEvent(TutorialEventName::EventEnd);
  RaiseGameWonPanel(dialogType);
}

void Outcome::RaiseGameWonPanel(int dialogType) {
  // A parked type beats the argument and is cleared as it is read: a parked WorldComplete is shown
  // even if the caller passes Victory, and the next call uses its own argument again.
  const int heldBack = std::exchange(itemUnlockDialogType, DialogType::None);
  EventManager::HideLastDialogue();
  ActiveBoard::GameCompleted.Raise(heldBack == DialogType::None ? dialogType : heldBack);
}

}  // namespace qv
