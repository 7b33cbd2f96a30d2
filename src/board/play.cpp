/*
 * Decides which bombs may be thrown at the moment and colours the rack counts to match. IsUsable
 * works out the answer from the play's current state, and the update methods pass it on to the
 * racks. Nothing here watches that state, so whoever changes it calls the matching update
 * afterwards.
 */
#include "board/play.h"

#include "model/level_catalogue.h"
#include "shell/top_bar/options_controller.h"

namespace qv {

int Play::*Play::FlyingCounter(int bombType) {
  switch (bombType) {
    case BombTypeCode::Undo:
      return &Play::flyingClocks;
    case BombTypeCode::Hint:
      return &Play::flyingHints;
    case BombTypeCode::Time:
      return &Play::flyingVitamins;
    case BombTypeCode::Win:
      return &Play::flyingEggs;
    default:
      return nullptr;
  }
}

bool Play::IsFlying(int bombType) const {
  // The four types with a counter are settled here; the rest look up the flag at their rack's
  // index, so isThrowingItem needs an entry for each rack.
  if (int Play::*counter = FlyingCounter(bombType)) return this->*counter > 0;
  return std::ranges::any_of(racks.ammoRackControllers(), [&](const Racks& pair) {
    return pair.ammoRack->type == bombType && isThrowingItem[pair.ammoRack->index];
  });
}

bool Play::IsUnbeatenBoss() const { return Util::IsBossLevel(world, level); }

void Play::SetModifiers(Modifiers armed) {
  // Stored before the racks are recoloured, because IsUsable reads it.
  modifiers = armed;
  OptionsController::instance->SetPuP(armed);
  UpdateRackTextColors();
}

bool Play::IsUsable(int bombType) const {
  switch (bombType) {
    case BombTypeCode::Undo:
      // Each undo in the air already claims one saved state: with two states and one undo flying
      // another may go, but with two flying none may.
      return std::ssize(stateDataList) > flyingClocks;
    case BombTypeCode::Hint:
      return !isNonHintBombUsed && !hintBombs.hints.empty();
    case BombTypeCode::Win:
      return !IsUnbeatenBoss();
    case BombTypeCode::Time:
      return currentLevelObject.hasLimitedTime() && flyingVitamins < 1 &&
             !OptionsController::instance->freezeActive();
    default:
      // A type that is already armed cannot be thrown again until it is used up or cleared.
      return !modifiers.Has(bombType);
  }
}

void Play::UpdateRackTextColors() {
  for (const Racks& pair : racks.ammoRackControllers()) {
    UpdateRackTextColor(*pair.ammoRack, IsUsable(pair.ammoRack->type));
  }
}

void Play::UpdateRackTextColor(AmmoRackController& rack, bool enabled) {
  rack.setSupplyColor(enabled);
}

void Play::UpdateSpecialRackTextColor(int bombType) {
  if (AmmoRackController* rack = racks.GetRackByType(bombType, 1)) {
    UpdateRackTextColor(*rack, IsUsable(bombType));
  }
}

}  // namespace qv
