#include "board/play.h"

#include "model/level_catalogue.h"
#include "shell/top_bar/options_controller.h"

namespace qv {

bool Play::IsFlying(int bombType) const { return std::ranges::count(bombsInFlight, bombType) > 0; }

bool Play::IsUnbeatenBoss() const { return Util::IsBossLevel(world, level); }

void Play::SetModifiers(Modifiers armed) {
  modifiers = armed;
  OptionsController::instance->SetPuP(armed);
  UpdateRackTextColors();
}

bool Play::IsUsable(int bombType) const {
  switch (bombType) {
    case BombTypeCode::Undo:
      return std::ssize(stateDataList) > (IsFlying(bombType) ? 1 : 0);
    case BombTypeCode::Hint:
      return !isNonHintBombUsed && !hintBombs.hints.empty();
    case BombTypeCode::Win:
      return !IsUnbeatenBoss();
    case BombTypeCode::Time:
      return currentLevelObject.hasLimitedTime() && !IsFlying(bombType) &&
             !OptionsController::instance->freezeActive();
    default:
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
