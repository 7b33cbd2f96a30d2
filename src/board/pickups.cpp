/*
 * Turns items on the board into a rack's supply, a life or Glimos. A bomb goes through SendToRack,
 * whose routine AddSupplyFromPickup lists a Delivery for the length of the flight and has Credit
 * book it on landing. Glimos earned by a bomb wait in glimosOwed_ while PayGlimos pays them out
 * frame by frame. CreditWhatIsOwed books both at once, and a routine still running then finds
 * nothing left to add. A bomb must be counted in its rack's tempSupply before SendToRack, since
 * Credit takes it off again.
 */
#include "board/pickups.h"

#include "board/pieces/blue_glimo_controller.h"
#include "board/pieces/dropped_item_controller.h"
#include "board/pieces/object_pooler.h"
#include "board/play.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "platform/log.h"
#include "progression/lives_manager.h"
#include "progression/quests/story_controller.h"
#include "shell/audio_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

constexpr Seconds kFlightToRack{0.67f};
// Over before the fade of a scene change is.
constexpr Seconds kInstantFlightToRack{0.4f};

void AddGlimos(int amount) {
  AddCapped(GameVariables::instance->glimos, amount);
  OptionsController::instance->UpdateGlimosValue(amount);
}

}  // namespace

bool Pickups::isPickingItem(const AmmoRackController& rack) const {
  return std::ranges::count(deliveries_, &rack, &Delivery::rack) > 0;
}

DroppedItemController& Pickups::Show(Racks target, Coords cell, Vec2 at, bool doAnimation) {
  auto& item = play_.parts.pool.Take<DroppedItemController>(PoolCode::DroppedItem);
  item.ShowDroppedItem(cell.row, cell.col, at, *target.ammoRack, target.miniAmmoRack, doAnimation);
  return item;
}

// Counts the item in tempSupply until TakeBack, Collect or Credit takes it off. It is not listed
// in dropped_, so pickupDroppedItems passes it by unless Drop adds it.
DroppedItemController& Pickups::Offer(Racks target, Coords cell) {
  ++target.ammoRack->tempSupply;
  return Show(target, cell, play_.tiles.WorldPosition(cell), /*doAnimation=*/true);
}

DroppedItemController& Pickups::Drop(Racks target, Coords cell) {
  return *dropped_.emplace_back(&Offer(target, cell));
}

// An item that was collected, or only offered, is not in dropped_ and is left alone, which keeps
// tempSupply from being lowered twice for it.
void Pickups::TakeBack(DroppedItemController& item) {
  if (std::erase(dropped_, &item) == 0) return;
  --item.getParentRack()->tempSupply;
  item.object().SetActive(false);
}

void Pickups::pickupItem(DroppedItemController& item) {
  if (!Collect(item, /*instantPick=*/false)) return;
  play_.stateDataList.clear();
  play_.UpdateRackTextColors();
  // The undo may have been the last way on.
  play_.outcome.RequestTest();
}

void Pickups::pickupDroppedItems(bool instantPick) {
  if (!GameVariables::instance->specialBombsEnabled) return;
  // Loops over a copy, because Collect erases from dropped_ itself. A refused item stays listed.
  for (DroppedItemController* item : std::vector(dropped_)) Collect(*item, instantPick);
}

bool Pickups::IsRackPickupRefused() const {
  return !canPickup || play_.flyingClocks > 0 || play_.flyingEggs > 0 || play_.flyingVitamins > 0;
}

bool Pickups::Collect(DroppedItemController& item, bool instantPick) {
  AmmoRackController& rack = *item.getParentRack();
  const bool isCash = BombTypeCode::IsHiddenRack(rack.type);
  // Lives and Glimos are cashed even while racks refuse pickups. A refused bomb stays where it
  // lies, with its count in tempSupply untouched.
  if (!isCash && IsRackPickupRefused()) return false;
  std::erase(dropped_, &item);
  if (isCash) {
    rack.type == BombTypeCode::Life ? CashLife(item) : CashGlimo(item);
    item.Throw(item.object().WorldPosition());
    // No delivery follows a cashed item, so its count comes off here and not in Credit.
    --rack.tempSupply;
  } else {
    SendToRack(item, instantPick);
  }
  return true;
}

void Pickups::CashLife(DroppedItemController& item) {
  AudioController::PickupLife();
  // With lives already full the item is used up without a refill or a sign, yet both quests are
  // still updated.
  if (GameVariables::instance->currentLives < LivesManager::instance->getMaxNumberOfLives()) {
    LivesManager::instance->refillOneLife();
    OptionsController::instance->UpdateProfileValues();
    BlueGlimoController::ShowOver(item.object(), ColorCode::Red);
  }
  StoryController::instance->UpdateQuest(QuestId::MonthlyWatchAd);
  StoryController::instance->UpdateQuest(QuestId::DailyWatchAd);
}

void Pickups::CashGlimo(DroppedItemController& item) {
  AudioController::PickupGlimo();
  AddGlimos(1);
  UserController::SaveInQueue();
  BlueGlimoController::ShowOver(item.object(), ColorCode::LinkBlue);
}

void Pickups::SendToRack(DroppedItemController& item, bool instantPick, int storyMode) {
  AmmoRackController& rack = *item.getParentRack();
  if (BombTypeCode::IsStockBomb(rack.type)) {
    BlueGlimoController::ShowOver(item.object(), ColorCode::Muted);
  }
  item.MapToBomb(item.object().WorldPosition());
  // Has to come before StartRoutine: with this bomb's own delivery listed, isPickingItem would be
  // true and the empty rack would not be reopened.
  if (rack.supply == 0 && !isPickingItem(rack)) play_.racks.Reopen(rack);
  play_.lessons.OnPickupStarted();
  play_.StartRoutine(AddSupplyFromPickup({&rack, storyMode}, instantPick));
}

Routine Pickups::AddSupplyFromPickup(Delivery delivery, bool instantPick) {
  // A list keeps this iterator valid while other deliveries come and go during the flight. Credit
  // needs the listed entry, not the parameter, because CreditWhatIsOwed marks that one as
  // credited.
  const auto entry = deliveries_.insert(deliveries_.end(), delivery);
  const Seconds flight = instantPick ? kInstantFlightToRack : kFlightToRack;
  co_await flight;
  Credit(*entry);
  deliveries_.erase(entry);
  play_.lessons.OnPickupLanded();
  AmmoRackController& rack = *delivery.rack;
  if (rack.supply == 0) {
    // It was credited early, and has been thrown already.
    if (!isPickingItem(rack)) play_.racks.Close(rack);
  } else if (!rack.getBomb().activeSelf()) {
    // playReappearAnimation shows the bomb only after 0.67 s, while an instant flight lands after
    // 0.4 s, so the bomb may still be hidden here.
    rack.getBomb().SetActive(true);
    rack.playFuse();
  }
  play_.outcome.RequestTest();
}

void Pickups::Credit(Delivery& delivery) {
  if (std::exchange(delivery.credited, true)) return;
  Profile& profile = *GameVariables::instance;
  AmmoRackController& rack = *delivery.rack;
  // A full rack gains nothing, but the item still leaves tempSupply: an egg rack holding 1 of 1
  // stays at 1.
  if (rack.supply < rack.maxSupply) rack.setSupply(rack.supply + 1);
  --rack.tempSupply;
  if (!BombTypeCode::IsSpecial(rack.type)) return;

  profile.StockOf(rack.type) = rack.supply;
  if (rack.type == BombTypeCode::SurpriseEgg) {
    if (play_.generatedKinderType != SurpriseEggType::None) {
      profile.kinderType = std::exchange(play_.generatedKinderType, SurpriseEggType::None);
    }
    StoryController::instance->UpdateQuest(QuestId::MonthlyEggsCollect);
  } else if (delivery.storyMode != StoryMode::Monthly) {
    StoryController::instance->UpdateQuest(QuestId::MonthlySpecialBombsCollect);
  }
  UserController::SaveInQueue();
}

void Pickups::ReturnBomb(Racks target, Coords cell, Vec2 from) {
  // Skips Collect and with it the refusal, so the item has to be counted here.
  ++target.ammoRack->tempSupply;
  SendToRack(Show(target, cell, from), /*instantPick=*/false);
}

void Pickups::AddAndPickupBomb(int bombType, int storyMode) {
  const Racks target = play_.racks.getSpecialRacks(bombType);
  ++target.ammoRack->tempSupply;
  play_.lessons.KeepGrantedBomb(bombType);
  SendToRack(Show(target, {}, {0, 0}), /*instantPick=*/false, storyMode);
}

void Pickups::RewardGlimosFromBomb(int rewardValue, Coords cell) {
  LogInfo("{}", rewardValue);
  glimosOwed_ += rewardValue;
  play_.StartRoutine(PayGlimos(rewardValue, cell));
}

Routine Pickups::PayGlimos(int amount, Coords cell) {
  // The second condition ends the loop once CreditWhatIsOwed has paid the rest. Of 5 Glimos, 2 may
  // have been paid when it adds the other 3 and sets glimosOwed_ to 0; the routine then stops with
  // amount at 3.
  for (; amount > 0 && glimosOwed_ > 0; --amount) {
    --glimosOwed_;
    AddGlimos(1);
    AddAndPickupGlimo(play_.tiles.WorldPosition(cell));
    if (amount > 1) co_await NextFrame{};
  }
  UserController::SaveInQueue();
}

void Pickups::CreditWhatIsOwed() {
  for (Delivery& delivery : deliveries_) Credit(delivery);
  if (glimosOwed_ == 0) return;
  AddGlimos(std::exchange(glimosOwed_, 0));
  UserController::SaveInQueue();
}

void Pickups::AddAndPickupGlimo(Vec2 at) {
  AudioController::PickupGlimo();
  Show(play_.racks.getSpecialRacks(BombTypeCode::Glimos), {}, at).Throw2(at);
}

void Pickups::AddAndPickupExtractor(Vec2 at) {
  DroppedItemController& item = Show(play_.racks.getSpecialRacks(BombTypeCode::Glimos), {}, at);
  item.SetExtractorImage();
  item.Throw2(at);
}

void Pickups::ThrowEggAway(Coords cell) {
  const Vec2 at = play_.tiles.WorldPosition(cell);
  Show(play_.racks.getSpecialRacks(BombTypeCode::SurpriseEgg), cell, at).Throw(at);
}

}  // namespace qv
