/*
 * Runs one leading routine at a time, which decides anew in each frame where the arrow belongs,
 * from the racks, the bombs in flight and the drops. The public methods start or stop that
 * routine, and an event reports its end to the tutorial. ledRack_ and ledCell_ hold the
 * restriction that Refuses answers from.
 */
#include "board/guide.h"

#include "board/board_arrows.h"
#include "board/pieces/dropped_item_controller.h"
#include "board/play.h"
#include "board/rack_strip.h"
#include "model/bomb_codes.h"
#include "tutorial/event_manager.h"

namespace qv {

void Guide::GuideThrow(int bombType, int strength, Coords cell) {
  Stop();
  routine_ = play_.StartRoutine(LeadThrow(bombType, strength, cell));
}

void Guide::GuideToDrops() {
  Stop();
  routine_ = play_.StartRoutine(LeadToDrops());
}

void Guide::Stop() {
  play_.StopRoutine(routine_);
  // A stopped routine does not reach its own last lines, so the rack and the arrows are released
  // here.
  ledRack_ = nullptr;
  HideArrows();
}

bool Guide::Refuses(const AmmoRackController& rack, Coords cell) const {
  return &rack == ledRack_ && cell != ledCell_;
}

Routine Guide::LeadThrow(int bombType, int strength, Coords cell) {
  AmmoRackController* rack = play_.racks.GetRackByType(bombType, strength);
  // The flag belongs to the rack, so a bomb already in flight from it has to land before the next
  // flight can count as the led throw.
  const auto isFlying = [&] { return rack && play_.isThrowingItem[rack->index]; };
  // At least a frame, for the tutorial to start listening.
  do {
    co_await NextFrame{};
  } while (isFlying());

  if (rack) play_.parts.strip.ScrollToRack(rack->object());
  if (rack && !BombTypeCode::IsSpecial(bombType) && !BombTypeCode::IsModifier(bombType)) {
    ledRack_ = rack;
    ledCell_ = cell;
  }
  while (rack && !isFlying()) {
    const bool isReady = rack->supply > 0 && play_.IsUsable(bombType);
    // An empty or refused rack is not the end yet: a landing bomb may change the board, and a
    // pickup may refill the rack.
    const bool mayChange = !play_.bombGuids.empty() || play_.pickups.isPickingItem(*rack);
    if (play_.hintBombs.hintPlaying()) {
      // The hint has the board's arrow.
      play_.parts.arrows.HideTutorialCanvasArrow();
    } else if (!isReady) {
      if (!mayChange) break;
      HideArrows();
    } else if (play_.racks.selected() == rack) {
      PointAtBoard(play_.tiles.WorldPosition(cell));
    } else {
      play_.parts.arrows.HideTutorialBoardArrow();
      play_.parts.arrows.ShowTutorialCanvasArrow(&rack->getBombButton());
    }
    co_await NextFrame{};
  }
  ledRack_ = nullptr;
  HideArrows();
  EventManager::TriggerEvent(isFlying() ? "ThrowMade" : "ThrowMissed");
}

Routine Guide::LeadToDrops() {
  co_await NextFrame{};
  for (const auto& items = play_.pickups.droppedItemsOverall(); !items.empty();) {
    PointAtBoard(items.front()->object().WorldPosition());
    co_await NextFrame{};
  }
  HideArrows();
  EventManager::TriggerEvent("DropsPicked");
}

void Guide::PointAtBoard(Vec2 worldPoint) {
  play_.parts.arrows.HideTutorialCanvasArrow();
  play_.parts.arrows.ShowHintArrow(worldPoint - play_.parts.board.WorldPosition());
}

void Guide::HideArrows() {
  play_.parts.arrows.HideTutorialCanvasArrow();
  play_.parts.arrows.HideTutorialBoardArrow();
}

}  // namespace qv
