// The items on the board and their way to the player: bombs fly into their racks, Glimos and lives
// are cashed in. What is still on its way when the board is left is credited then.
#pragma once

#include <list>
#include <vector>

#include "board/rack_shelf.h"
#include "board/tile_grid.h"
#include "model/reward_codes.h"

namespace qv {

class DroppedItemController;
class Play;

class Pickups {
 public:
  explicit Pickups(Play& play) : play_(play) {}

  const std::vector<DroppedItemController*>& droppedItemsOverall() const { return dropped_; }
  bool isPickingItem(const AmmoRackController& rack) const;
  void SetPickup(bool allowed) { canPickup = allowed; }

  // A lesson may hold the player's taps on dropped items back.
  bool canPickup = true;

  // Puts an item for those racks on a cell. One that is only offered waits for the player's tap,
  // even when the level ends.
  DroppedItemController& Drop(Racks target, Coords cell);
  DroppedItemController& Offer(Racks target, Coords cell);
  // Removes a drop that is still lying there.
  void TakeBack(DroppedItemController& item);

  // The player's tap, after which no earlier move can be undone.
  void pickupItem(DroppedItemController& item);
  void pickupDroppedItems(bool instantPick);

  // What is owed to the player is never refused.
  void ReturnBomb(Racks target, Coords cell, Vec2 from);
  void AddAndPickupBomb(int bombType, int storyMode);
  void RewardGlimosFromBomb(int rewardValue, Coords cell);
  void CreditWhatIsOwed();

  // Flights that are only for show.
  void AddAndPickupGlimo(Vec2 at);
  void AddAndPickupExtractor(Vec2 at);
  void ThrowEggAway(Coords cell);

 private:
  struct Delivery {
    AmmoRackController* rack;
    int storyMode;
    bool credited = false;
  };

  DroppedItemController& Show(Racks target, Coords cell, Vec2 at, bool doAnimation = false);
  bool IsRackPickupRefused() const;
  bool Collect(DroppedItemController& item, bool instantPick);
  void CashLife(DroppedItemController& item);
  void CashGlimo(DroppedItemController& item);
  void SendToRack(DroppedItemController& item, bool instantPick, int storyMode = StoryMode::None);
  Routine AddSupplyFromPickup(Delivery delivery, bool instantPick);
  void Credit(Delivery& delivery);
  Routine PayGlimos(int amount, Coords cell);

  Play& play_;
  std::vector<DroppedItemController*> dropped_;
  std::list<Delivery> deliveries_;
  int glimosOwed_ = 0;
};

}  // namespace qv
