// What a hint bomb buys: the next move of the level's solution, played out before the player's
// eyes, and counted so that it is already made when the level is restarted.
#pragma once

#include <string>
#include <vector>

#include "engine/routine.h"
#include "model/level.h"

namespace qv {

class Play;

class HintBombs {
 public:
  explicit HintBombs(Play& play) : play_(play) {}

  std::vector<Hint> hints;  // the next one first
  std::string prefsHintKey;
  int activeHintBombs = 0;
  int maxActiveHintBombs = 0;
  bool deleteHintDialogOnScren = false;

  bool hintPlaying() const { return hintPlaying_; }
  int GetActiveHintBombsNumber() const;

  // Counts a hint bomb and plays its move.
  void Use();
  // Forgets the hint bombs used here, and restarts the level.
  void DeleteHintBombsNumber();

 private:
  Routine hintLaunchBomb();

  Play& play_;
  bool hintPlaying_ = false;
};

}  // namespace qv
