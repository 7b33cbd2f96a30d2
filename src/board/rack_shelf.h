// The racks of one board: the level's own, the five special ones, and two hidden ones that only
// stand for Glimos and lives. It knows which is selected, and keeps the strip told how many show.
#pragma once

#include <vector>

#include "board/pieces/ammo_rack_controller.h"
#include "board/pieces/mini_ammo_rack_controller.h"
#include "model/bomb_codes.h"
#include "model/level.h"

namespace qv {

class RackStrip;

struct Racks {
  AmmoRackController* ammoRack = nullptr;
  MiniAmmoRackController* miniAmmoRack = nullptr;
};

class RackShelf {
 public:
  static constexpr int kNoRack = 999;

  explicit RackShelf(RackStrip& strip) : strip_(strip) {}

  // The level's racks, then the special ones.
  void Load(std::vector<Bomb> boardAmmo);
  void Clear();
  // As loaded, in the order of the shelf: what the racks held when the board was set up.
  const std::vector<Bomb>& boardAmmo() const { return boardAmmo_; }

  // In the order of the shelf, without the hidden two.
  const std::vector<Racks>& ammoRackControllers() const { return racks_; }
  AmmoRackController& ammoRacks(int index) const { return *racks_.at(index).ammoRack; }
  MiniAmmoRackController& miniAmmoRacks(int index) const { return *racks_.at(index).miniAmmoRack; }
  // The first that matches. Nulls when none does.
  Racks getRacksByType(int type, int strength) const;
  Racks getSpecialRacks(int type) const;
  AmmoRackController* GetRackByType(int type, int strength) const {
    return getRacksByType(type, strength).ammoRack;
  }
  // Its place on the shelf, or kNoRack.
  int GetRackIndexByType(int type, int strength) const {
    const AmmoRackController* rack = GetRackByType(type, strength);
    return rack ? rack->index : kNoRack;
  }
  // The special racks, which the set-up always puts on the shelf, and their mini racks.
  AmmoRackController& clockRack() const { return *getSpecialRacks(BombTypeCode::Undo).ammoRack; }
  AmmoRackController& eggRack() const { return *getSpecialRacks(BombTypeCode::Win).ammoRack; }
  AmmoRackController& vitaminsRack() const { return *getSpecialRacks(BombTypeCode::Time).ammoRack; }
  AmmoRackController& hintsRack() const { return *getSpecialRacks(BombTypeCode::Hint).ammoRack; }
  AmmoRackController& kinderRack() const {
    return *getSpecialRacks(BombTypeCode::SurpriseEgg).ammoRack;
  }
  MiniAmmoRackController& miniClockRack() const {
    return *getSpecialRacks(BombTypeCode::Undo).miniAmmoRack;
  }
  MiniAmmoRackController& miniEggRack() const {
    return *getSpecialRacks(BombTypeCode::Win).miniAmmoRack;
  }
  MiniAmmoRackController& miniVitaminsRack() const {
    return *getSpecialRacks(BombTypeCode::Time).miniAmmoRack;
  }
  MiniAmmoRackController& miniHintsRack() const {
    return *getSpecialRacks(BombTypeCode::Hint).miniAmmoRack;
  }
  MiniAmmoRackController& miniKinderRack() const {
    return *getSpecialRacks(BombTypeCode::SurpriseEgg).miniAmmoRack;
  }
  // The hidden two, which only receive what is picked up.
  AmmoRackController& dummyGlimosRack() const {
    return *getSpecialRacks(BombTypeCode::Glimos).ammoRack;
  }
  MiniAmmoRackController& dummyGlimosMiniRack() const {
    return *getSpecialRacks(BombTypeCode::Glimos).miniAmmoRack;
  }
  AmmoRackController& dummyLivesRack() const {
    return *getSpecialRacks(BombTypeCode::Life).ammoRack;
  }
  MiniAmmoRackController& dummyLivesMiniRack() const {
    return *getSpecialRacks(BombTypeCode::Life).miniAmmoRack;
  }

  int GetNumberOfNonSpecialBombs() const;
  // Racks that still hold a bomb.
  int getNumberOfActiveRacks() const;

  // The index of the selected rack, or -1.
  int ammoIndex = -1;
  // Null while no rack is.
  AmmoRackController* selected() const { return ammoIndex < 0 ? nullptr : &ammoRacks(ammoIndex); }
  // Selects the rack, or deselects it if it is the selected one.
  void Toggle(int index);

  // Takes a rack that has run out off the shelf.
  void Close(AmmoRackController& rack);
  // Brings an empty rack back for a bomb that is on its way.
  void Reopen(AmmoRackController& rack);
  // Takes the egg's picture and colour anew.
  void RefreshEgg();

 private:
  Racks LoadAmmoRack(const Bomb& ammo, bool isDummy = false);
  // Keeps the special racks at hand, once they are all on the shelf.
  void InitCachedAmmoRackControllers();

  RackStrip& strip_;
  std::vector<Bomb> boardAmmo_;
  std::vector<Racks> racks_;
  std::vector<Racks> hiddenRacks_;
  std::vector<std::pair<int, Racks>> specialRacks_;  // by BombTypeCode
  int activeRacks_ = 0;
};

}  // namespace qv
