// The board in play, as the shell, the progression and the tutorials see it. `instance` is null
// while no board is loaded.
#pragma once

#include <optional>

#include "engine/event.h"
#include "model/bomb_codes.h"
#include "model/level.h"
#include "platform/singleton.h"

namespace qv {

class ActiveBoard : public Singleton<ActiveBoard> {
 public:
  static inline Event<> BoardLoaded;
  static inline Event<> GameStarted;
  static inline Event<> GameEndedWin;
  static inline Event<> GameEndedLoss;
  static inline Event<> ItemUnlocked;
  // With the DialogType to show.
  static inline Event<int> GameCompleted;

  // The most bombs that one rack holds.
  static constexpr int kMostInARack = 99;

  // The level being played, which is set before BoardLoaded is raised.
  virtual const Level& currentLevelObject() const = 0;
  virtual bool HasBombsInFlight() const = 0;
  // Where the board's cells lie, in viewport pixels.
  virtual Rect CellsOnScreen() const = 0;
  // Where the racks stand, in viewport pixels.
  virtual Rect RacksOnScreen() const = 0;
  // The reward button over the racks, while it is shown.
  virtual std::optional<Rect> AdButtonOnScreen() const = 0;
  // Leaving or restarting the level now costs a life.
  virtual bool LeavingCostsLife() const = 0;
  virtual int GetNumberOfNonSpecialBombs() const = 0;
  virtual void SetTimeExpired() = 0;
  // The countdown ran out: the level is lost on time.
  virtual bool IsTimeExpired() const = 0;

  virtual void pickupDroppedItems(bool instantPick) = 0;
  // Grants one special bomb, which flies to its rack.
  virtual void AddAndPickupBomb(int bombType, int storyMode) = 0;
  void AddAndPickupUndoBomb(int storyMode) { AddAndPickupBomb(BombTypeCode::Undo, storyMode); }
  void AddAndPickupTimeBomb(int storyMode) { AddAndPickupBomb(BombTypeCode::Time, storyMode); }
  void AddAndPickupHintBomb(int storyMode) { AddAndPickupBomb(BombTypeCode::Hint, storyMode); }
  void AddAndPickupWinBomb(int storyMode) { AddAndPickupBomb(BombTypeCode::Win, storyMode); }
  // These two only show the flight; the caller credits the reward.
  virtual void AddAndPickupGlimo() = 0;
  virtual void AddAndPickupExtractor() = 0;
  // Credits now what is still on its way to the player. The flights go on, for show.
  virtual void CreditWhatIsOwed() = 0;

  virtual int GetActiveHintBombsNumber() const = 0;
  virtual void ShowDeleteHintBombs() = 0;
  virtual void SetAddArrowActive(bool active) = 0;
  // A lesson or a hint points at something on the board or its racks.
  virtual bool IsGuiding() const = 0;

  // The rest is for the steps of tutorials.

  // Ends a reward's message with the dialog that it held back.
  virtual void RaiseGameWonPanel(int dialogType) = 0;
  // Sets a MessageFlag, and saves if that is news.
  virtual void SetMessageDisplayed(int msgNo) = 0;
  // Leaves for the level map.
  virtual void ButtonPressedBack() = 0;

  virtual void SetBlockingPanelTutorialBottom(bool active) = 0;
  virtual void SetPickup(bool allowed) = 0;
  // A special bomb's strength is 1.
  virtual void SetRackedLockedForRaycast(int rackType, int rackStrength, bool locked) = 0;

  // The time, hint or win bomb of its lesson, and the market lesson's gifts. Elsewhere, or once the
  // lesson is done, they do nothing.
  virtual void AddFreeBomb(int bombType) = 0;
  virtual void AddFreeGlimos() = 0;

  // One arrow serves both; the point is (column, rows - row).
  virtual void ShowTutorialBoardArrowAtPosition(int position) = 0;
  virtual void ShowHintArrow(Vec2 point) = 0;
  virtual void HideTutorialBoardArrow() = 0;
  // At the rack of that index.
  virtual void ShowTutorialCanvasArrowAtPosition(int position) = 0;
  virtual void HideTutorialCanvasArrow() = 0;
  // These move the two arrows by themselves, and raise an event when they are done.
  virtual void GuideThrow(int bombType, int strength, int row, int column) = 0;
  virtual void GuideToDrops() = 0;
  // Hides both arrows.
  virtual void StopGuide() = 0;

  virtual void SetDeleteHintBombsDialogShown(bool shown) = 0;
  // Forgets the hint bombs used on this level, and restarts it.
  virtual void DeleteHintBombsNumber() = 0;

 protected:
  ~ActiveBoard() = default;
};

}  // namespace qv
