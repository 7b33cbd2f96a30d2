/*
 * Plays the next stored hint as a timed sequence: point at the cell, select the rack, throw, wait
 * for the landing, tidy up. Use keeps the count in memory, in the prefs and in the top bar in
 * step, then starts the sequence. A blocking panel is up and hintPlaying_ is set from the first
 * arrow to the end of the last wait.
 */
#include "board/hint_bombs.h"

#include "board/board_arrows.h"
#include "board/play.h"
#include "board/rack_strip.h"
#include "board/throw.h"
#include "model/checked_prefs.h"
#include "platform/log.h"
#include "shell/game_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

constexpr Seconds kPointing{0.5f};
constexpr Seconds kAiming{0.7f};
constexpr Seconds kResting{0.3f};

}  // namespace

int HintBombs::GetActiveHintBombsNumber() const { return CheckedPrefs::GetInt(prefsHintKey); }

void HintBombs::Use() {
  // At the maximum the count stays as it is, but the move is still played.
  if (activeHintBombs < maxActiveHintBombs) {
    CheckedPrefs::SetInt(prefsHintKey, ++activeHintBombs);
    OptionsController::instance->UpdateHintBombsValue(activeHintBombs);
  }
  play_.StartRoutine(hintLaunchBomb());
}

Routine HintBombs::hintLaunchBomb() {
  if (hints.empty()) co_return LogError("No Hints!!!");
  const Hint hint = hints.front();
  const int rackIndex = play_.racks.GetRackIndexByType(hint.bombType, hint.bombStrength);
  if (rackIndex == RackShelf::kNoRack) co_return LogError("Rack not found!!!");
  const AmmoRackController* rack = &play_.racks.ammoRacks(rackIndex);

  // Both early returns come before this point, so they leave no panel blocked.
  OptionsController::instance->SetBlockingPanelTutorialBottom(true);
  hintPlaying_ = true;
  play_.parts.strip.ScrollToRack(rack->object());
  play_.parts.arrows.ShowHintArrow({hint.positionX, hint.positionY});
  co_await kPointing;

  if (play_.racks.selected() != rack) setActiveAmmoRack(play_, rack->index);
  co_await kAiming;

  launchBomb(play_, {hint.row, hint.col}, /*fromHint=*/true);
  co_await kFlightTime;

  play_.parts.arrows.HideTutorialBoardArrow();
  if (play_.racks.selected()) setActiveAmmoRack(play_, rack->index);
  // hintPlaying_ has to outlast the landing, because MayDrop reads it to keep a hinted throw from
  // dropping items.
  co_await kResting;

  OptionsController::instance->SetBlockingPanelTutorialBottom(false);
  hintPlaying_ = false;
  hints.erase(hints.begin());
  play_.UpdateRackTextColors();
}

void HintBombs::DeleteHintBombsNumber() {
  CheckedPrefs::DeleteKey(prefsHintKey);
  OptionsController::instance->SetPuP(Modifiers{});
  play_.pickups.pickupDroppedItems(/*instantPick=*/true);
  GameController::ChangeScene(SceneName::Board);
}

}  // namespace qv
