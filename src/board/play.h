// One go at a level: everything that changes while it is played. The throw, the landing and the
// rest are functions and small classes over it, and their routines end with it.
#pragma once

#include "board/guide.h"
#include "board/hint_bombs.h"
#include "board/lessons.h"
#include "board/outcome.h"
#include "board/pickups.h"
#include "board/rack_shelf.h"
#include "board/tile_grid.h"
#include "board/undo.h"
#include "model/reward_codes.h"

namespace qv {

class BoardArrows;
class CameraController;

// What the scene provides, which outlasts any one Play.
struct BoardParts {
  Object& board;
  ObjectPooler& pool;
  RackStrip& strip;
  BoardArrows& arrows;
  CameraController& camera;
};

class Play : public Component {
 public:
  // The level number of the editor's board, which no lesson, boss or reward has.
  static constexpr int kEditedLevel = -1;

  explicit Play(const BoardParts& sceneParts) : parts(sceneParts) {}

  const BoardParts parts;

  // As selected when the board was set up; the selection moves on before the board is left.
  int world = 0;
  int level = 0;
  int difficulty = DifficultyCode::Easy;
  Level currentLevelObject;

  TileGrid tiles{parts.board, parts.pool};
  RackShelf racks{parts.strip};
  Pickups pickups{*this};
  HintBombs hintBombs{*this};
  Lessons lessons{*this};
  Guide guide{*this};
  Outcome outcome{*this};

  std::vector<StateData> stateDataList;  // the newest last
  std::vector<int> bombGuids;            // one for each bomb in the air
  // By rack index: a bomb of that rack is in the air.
  std::vector<bool> isThrowingItem;
  // Undo, hint, time and win bombs in the air.
  int flyingClocks = 0;
  int flyingHints = 0;
  int flyingVitamins = 0;
  int flyingEggs = 0;
  // The rack of the throw in progress, and the rack of the last throw that a tap was let make.
  AmmoRackController* currentRack = nullptr;
  AmmoRackController* rackForTap = nullptr;
  Modifiers modifiers;  // armed for the next colour bomb to land
  int generatedKinderType = SurpriseEggType::None;
  bool isNonHintBombUsed = false;
  bool timeExpired = false;

  bool isEdited() const { return level == kEditedLevel; }
  int NewBombGuid() { return ++bombGuidsMade_; }
  // The counter of an undo, hint, time or win bomb in the air; null for any other type.
  static int Play::*FlyingCounter(int bombType);
  bool IsFlying(int bombType) const;
  bool IsUnbeatenBoss() const;

  // Also on the top bar and the racks.
  void SetModifiers(Modifiers armed);
  // Whether the rules let a bomb of that type be thrown now, given a rack that has one.
  bool IsUsable(int bombType) const;
  // Greys the counts of the racks that are of no use now.
  void UpdateRackTextColors();
  void UpdateRackTextColor(AmmoRackController& rack, bool enabled);
  void UpdateUndoRackTextColor() { UpdateSpecialRackTextColor(BombTypeCode::Undo); }
  void UpdateHintRackTextColor() { UpdateSpecialRackTextColor(BombTypeCode::Hint); }
  void UpdateExtraTimeRackTextColor() { UpdateSpecialRackTextColor(BombTypeCode::Time); }
  void UpdateWinRackTextColor() { UpdateSpecialRackTextColor(BombTypeCode::Win); }

 private:
  void UpdateSpecialRackTextColor(int bombType);

  int bombGuidsMade_ = 0;
};

}  // namespace qv
