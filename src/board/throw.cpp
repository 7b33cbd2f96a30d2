/*
 * Takes a throw from the tap to the flight. launchBomb checks in two stages, first whether play as
 * a whole can accept a throw and then whether this rack can, and a refusal at either ends in a
 * sound with no bomb spent. An accepted throw records the state, sends up a flyer, takes the bomb
 * from the rack and leaves the landing to a routine. The record has to be made before the
 * modifiers change.
 */
#include "board/throw.h"

#include "board/landing.h"
#include "board/pieces/bomb_to_map_controller.h"
#include "board/pieces/effects.h"
#include "board/pieces/object_pooler.h"
#include "board/play.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "progression/timer_button.h"
#include "shell/audio_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

// A better egg takes longer to hatch. By SurpriseEggType.
constexpr int kExtraHatchingMinutes[] = {0, 0, 5, 10};

// A throw from a hint may go ahead while a hint is playing, and an edited level does not ask the
// top bar. A flying clock or a finished outcome holds up both.
bool IsReadyToThrow(const Play& play, bool fromHint) {
  return (fromHint || !play.hintBombs.hintPlaying()) &&
         (play.isEdited() || OptionsController::instance->CanPlay()) && play.flyingClocks < 1 &&
         !play.outcome.isOver();
}

bool IsRefused(const Play& play, const AmmoRackController& rack) {
  // A stock bomb is refused while another of its type is in the air; this test does not hold up
  // other types.
  const bool oneIsFlying = BombTypeCode::IsStockBomb(rack.type) && play.IsFlying(rack.type);
  return rack.rackLockedForRaycast || rack.supply < 1 || oneIsFlying || !play.IsUsable(rack.type) ||
         play.timeExpired;
}

void ShowFlight(Play& play, AmmoRackController& rack, Vec2 target) {
  auto& flyer = play.parts.pool.Take<BombToMapController>(PoolCode::FlyingBomb);
  flyer.SetValues(rack.getBombButton().WorldPosition(), target, rack.type, rack.strength,
                  /*reverse=*/false, rack);
  flyer.object().SetActive(true);
  rack.playThrowAnimation();
}

void TakeBomb(Play& play, AmmoRackController& rack) {
  rack.setSupply(rack.supply - 1);
  if (BombTypeCode::IsSpecial(rack.type)) {
    GameVariables::instance->StockOf(rack.type) = rack.supply;
    // A win bomb is saved as spent only together with what it opens.
    if (rack.type != BombTypeCode::Win) UserController::SaveInQueue();
  }
  // At 0 the rack closes, unless an item is being picked up for it: then it stays open and just
  // its bomb is hidden.
  if (rack.supply > 0) return;
  if (play.pickups.isPickingItem(rack)) {
    rack.getBomb().SetActive(false);
  } else {
    play.racks.Close(rack);
  }
}

void StartHatching() {
  Profile& profile = *GameVariables::instance;
  TimerButton::ResetTimer(TimerButtonIDs::Kinder1);
  // Keeps the index inside the table, so a type above Egg3 counts as Egg3. The reset comes first,
  // so that the extra minutes are added to the new timer.
  const int eggType = std::clamp(profile.kinderType, SurpriseEggType::None, SurpriseEggType::Egg3);
  if (const int minutes = kExtraHatchingMinutes[eggType]; minutes > 0) {
    TimerButton::AddTime(TimerButtonIDs::Kinder1, TimeSpan::FromMinutes(minutes));
  }
  profile.kinderDontAutoOpen = false;
}

}  // namespace

void setActiveAmmoRack(Play& play, int index) {
  play.lessons.OnRackTapped();
  play.racks.Toggle(index);
}

void launchBomb(Play& play, Coords cell, bool fromHint) {
  const Vec2 target = play.tiles.WorldPosition(cell);
  // Cleared first, so a tap that fails below does not leave the previous rack here.
  play.rackForTap = nullptr;
  if (!IsReadyToThrow(play, fromHint) || !play.racks.selected()) {
    ScreenTap(play.parts.pool, target, ColorCode::Grey6);
    return AudioController::NoThrow();
  }
  AmmoRackController& rack = *(play.currentRack = play.rackForTap = play.racks.selected());
  ScreenTap(play.parts.pool, target, rack.type);
  play.lessons.OnThrowAttempt(rack);
  if (IsRefused(play, rack) || (!fromHint && play.guide.Refuses(rack, cell))) {
    return AudioController::NoThrow();
  }

  // Copied because TakeBomb may close the rack before the type is needed again.
  const int type = rack.type;
  if (!fromHint && type != BombTypeCode::Hint && type != BombTypeCode::SurpriseEgg) {
    play.isNonHintBombUsed = true;
  }
  // Hint bombs and surprise eggs alone do not start the game, but once another bomb has been used,
  // each later accepted throw calls StartGame again.
  if (play.isNonHintBombUsed) play.outcome.StartGame();
  play.outcome.victory = false;

  // Holds pointers to the rack and its miniature, not copies, and the modifiers without the one
  // this throw may add.
  StateData snapshot{.previousRack = &play.racks.ammoRacks(rack.index),
                     .previousMiniRack = &play.racks.miniAmmoRacks(rack.index),
                     .previousBombX = target.x,
                     .previousBombY = target.y,
                     .previousBombRow = cell.row,
                     .previousBombCol = cell.col,
                     .modifiers = play.modifiers};
  ShowFlight(play, rack, target);
  TakeBomb(play, rack);
  if (BombTypeCode::IsModifier(type)) {
    play.modifiers.Set(type);
    OptionsController::instance->SetPuP(type, true);
  }
  if (int Play::*counter = Play::FlyingCounter(type)) ++(play.*counter);
  if (OptionsController::instance->freezeActive()) OptionsController::instance->UnFreezeTime();
  if (type == BombTypeCode::SurpriseEgg) StartHatching();

  play.StartRoutine(landBombOnTile(&play, std::move(snapshot)));
  play.UpdateRackTextColors();
}

}  // namespace qv
