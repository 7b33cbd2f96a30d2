// The board in play, as the shell, the progression and the tutorials see it. `instance` is null
// while no board is loaded.
#pragma once

#include "engine/event.h"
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
  static inline Event<> RackScrolling;

  // The level being played, which is set before BoardLoaded is raised.
  virtual const Level& currentLevelObject() const = 0;
  virtual bool HasBombsInFlight() const = 0;
  virtual int GetNumberOfNonSpecialBombs() const = 0;
  virtual void SetTimeExpired() = 0;

  virtual void pickupDroppedItems(bool instantPick) = 0;
  // Grants one special bomb, which flies to its rack.
  virtual void AddAndPickupBomb(int bombType, int storyMode) = 0;
  // These two only show the flight; the caller credits the reward.
  virtual void AddAndPickupGlimo() = 0;
  virtual void AddAndPickupExtractor() = 0;

  virtual int GetActiveHintBombsNumber() const = 0;
  virtual void ShowDeleteHintBombs() = 0;
  virtual void SetAddArrowActive(bool active) = 0;

 protected:
  ~ActiveBoard() = default;
};

}  // namespace qv
