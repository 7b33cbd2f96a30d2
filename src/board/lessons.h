// The board's side of the tutorials: it starts a level's tutorial, sets the player's special bombs
// aside during the first levels, and follows the lesson that teaches the undo bomb.
#pragma once

#include <vector>

namespace qv {

class AmmoRackController;
class Play;

class Lessons {
 public:
  explicit Lessons(Play& play) : play_(play) {}

  void TriggerTutorial();
  void SetTutorialSpecialConditions();
  // Brings back the stocks that TriggerTutorial set aside, whatever has happened since.
  void RestoreStocks();
  // Adds a reward to the stock that is set aside, if one is.
  void KeepGrantedBomb(int bombType);

  // The undo bomb is being taught.
  bool InUndoLesson() const;
  // This level has a lesson to give, which leaves the board in view and has tips to show under it.
  bool IsLessonAhead() const;
  // What may drop while the stocks are set aside: the lesson's undo bomb, once.
  std::vector<int> TakeLessonPool();

  void OnRackTapped();
  void OnThrowAttempt(AmmoRackController& rack);
  void OnColorBombLanded();
  void OnUndoLanded();
  void OnPickupStarted();
  void OnPickupLanded();

  // The present of the lesson that teaches this kind of bomb, on that lesson's level only.
  void AddFreeBomb(int bombType);
  void AddFreeGlimos();

  // How far the lesson of the undo bomb has come.
  bool tutorialSpecialBombs_BombDropped = false;
  bool tutorialSpecialBombs_BombPicked = false;
  bool tutorialSpecialBombs_BlackBombThrown = false;
  bool tutorialSpecialBombs_ClockBombUsed = false;

 private:
  bool IsOnUndoLevel() const;

  Play& play_;
  bool stocksSetAside_ = false;
};

}  // namespace qv
