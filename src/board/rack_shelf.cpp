/*
 * Creates the racks of a board in pairs, a full one and a mini one, and keeps them in shelf order.
 * Load fills the visible list, then the hidden one, then a short cache of special racks that the
 * named getters go through. Selection is a single index, and a running count of open racks is
 * passed to the strip whenever it changes.
 */
#include "board/rack_shelf.h"

#include <algorithm>

#include "board/rack_strip.h"
#include "engine/ui/image.h"
#include "model/colors_controller.h"

namespace qv {

void RackShelf::Load(std::vector<Bomb> boardAmmo) {
  boardAmmo_ = std::move(boardAmmo);
  for (const Bomb& ammo : boardAmmo_) {
    const Racks pair = LoadAmmoRack(ammo);
    AmmoRackController& rack = *pair.ammoRack;
    // Taken before the push, so the index equals the rack's position in the list, which ammoRacks
    // and Toggle rely on.
    rack.index = static_cast<int>(racks_.size());
    racks_.push_back(pair);
    rack.object().SetActive(true);
    if (rack.supply > 0) {
      pair.miniAmmoRack->object().SetActive(true);
      rack.InitFullRack();
      ++activeRacks_;
    } else {
      rack.InitEmptyRack();
    }
  }
  for (const int type : {BombTypeCode::Glimos, BombTypeCode::Life}) {
    // These are neither activated nor counted, and they get no shelf index here.
    hiddenRacks_.push_back(LoadAmmoRack(Bomb(1, type, 0), /*isDummy=*/true));
  }
  // Only now are both lists filled; an earlier search would cache nulls.
  InitCachedAmmoRackControllers();
  strip_.Reset(activeRacks_);
}

Racks RackShelf::LoadAmmoRack(const Bomb& ammo, bool isDummy) {
  // A solution that spends more bombs than its level holds leaves a debt, which is no supply.
  const int supply = std::max(0, ammo.supply);
  return {&AmmoRackController::Create(strip_.ammoRackContainer(), ammo.bombtype, ammo.strength,
                                      supply, isDummy),
          &MiniAmmoRackController::Create(strip_.miniRackContainer(), ammo.bombtype)};
}

void RackShelf::InitCachedAmmoRackControllers() {
  specialRacks_.clear();
  for (const int type :
       {BombTypeCode::Undo, BombTypeCode::Time, BombTypeCode::Hint, BombTypeCode::Win,
        BombTypeCode::SurpriseEgg, BombTypeCode::Glimos, BombTypeCode::Life}) {
    specialRacks_.emplace_back(type, getRacksByType(type, 1));
  }
}

// The cache is matched by type alone, so a special rack is still found after its strength has
// changed. The search used for other types accepts only strength 1.
Racks RackShelf::getSpecialRacks(int type) const {
  for (const auto& [special, pair] : specialRacks_) {
    if (special == type) return pair;
  }
  return getRacksByType(type, 1);
}

void RackShelf::Clear() {
  boardAmmo_.clear();
  specialRacks_.clear();
  strip_.ammoRackContainer().DestroyChildren();
  strip_.miniRackContainer().DestroyChildren();
}

Racks RackShelf::getRacksByType(int type, int strength) const {
  for (const Racks& pair : BombTypeCode::IsHiddenRack(type) ? hiddenRacks_ : racks_) {
    if (pair.ammoRack->type == type && pair.ammoRack->strength == strength) return pair;
  }
  return {};
}

int RackShelf::GetNumberOfNonSpecialBombs() const {
  int bombs = 0;
  for (const Racks& pair : racks_) {
    if (!BombTypeCode::IsSpecial(pair.ammoRack->type)) bombs += pair.ammoRack->supply;
  }
  return bombs;
}

// Counts afresh from the supplies, unlike activeRacks_, which moves only with Load, Close and
// Reopen.
int RackShelf::getNumberOfActiveRacks() const {
  return static_cast<int>(
      std::ranges::count_if(racks_, [](const Racks& pair) { return pair.ammoRack->supply > 0; }));
}

void RackShelf::Toggle(int index) {
  // Looked up first, so that a bad index throws before the selection is touched.
  AmmoRackController& tapped = ammoRacks(index);
  // Needs the old index, so it comes before the change. With rack 2 selected, tapping 2 gives -1,
  // while tapping 3 switches 2 off and 3 on.
  if (AmmoRackController* current = selected()) current->setRackActive(false);
  ammoIndex = index == ammoIndex ? -1 : index;
  if (ammoIndex >= 0) tapped.setRackActive(true);
}

// Call it once for each rack that runs out, as every call lowers the count. The rack must be one
// from the shelf, because its index also finds the mini rack.
void RackShelf::Close(AmmoRackController& rack) {
  rack.playDissapearAnimation();
  miniAmmoRacks(rack.index).playDissapearAnimation();
  if (ammoIndex == rack.index) ammoIndex = -1;
  strip_.SetNumberOfActiveRacks(--activeRacks_);
}

// Undoes the count of one Close but does not select the rack again.
void RackShelf::Reopen(AmmoRackController& rack) {
  rack.playReappearAnimation();
  miniAmmoRacks(rack.index).playReappearAnimation();
  strip_.SetNumberOfActiveRacks(++activeRacks_);
}

void RackShelf::RefreshEgg() {
  kinderRack().setStrength(1);
  miniKinderRack().getImage().color =
      ColorsController::GetColor(ColorCode::SurpriseEgg, ColorCode::RackView);
}

}  // namespace qv
