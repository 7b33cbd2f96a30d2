/*
 * Keeps the moves as a stack in play.stateDataList: a landing pushes a snapshot, and an undo pops
 * the newest and puts back from it the board, the dropped items, the bomb and the modifiers.
 */
#include "board/undo.h"

#include "board/pieces/effects.h"
#include "board/play.h"

namespace qv {
namespace {

constexpr std::size_t kHistoryLimit = 100;

}  // namespace

void RecordMove(Play& play, StateData snapshot) {
  // An earlier bomb may have spent a modifier while this one flew. It is that bomb's to give back.
  for (const int type : BombTypeCode::AllModifiers) {
    if (!play.modifiers.Has(type)) snapshot.modifiers.Set(type, false);
  }
  std::vector<StateData>& history = play.stateDataList;
  history.push_back(std::move(snapshot));
  // When a board move brings the count to 100 the oldest entry goes, which leaves 99. A modifier's
  // snapshot has no matrix, so it trims nothing.
  if (history.back().previousBoardMatrix && history.size() >= kHistoryLimit) {
    history.erase(history.begin());
  }
}

void Undo(Play& play) {
  if (play.stateDataList.empty()) return;
  play.lessons.OnUndoLanded();
  const StateData snapshot = std::move(play.stateDataList.back());
  play.stateDataList.pop_back();

  if (snapshot.previousBoardMatrix) play.tiles.Restore(*snapshot.previousBoardMatrix);
  for (DroppedItemController* item : snapshot.previousDroppedItems) play.pickups.TakeBack(*item);
  if (!snapshot.bombCameBack) {
    play.pickups.ReturnBomb({snapshot.previousRack, snapshot.previousMiniRack}, snapshot.cell(),
                            snapshot.position());
    ShowPuff(play.parts.pool, snapshot.position());
  }
  play.SetModifiers(snapshot.modifiers);
}

}  // namespace qv
