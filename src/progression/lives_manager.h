// Lives gate play: a level left without a win costs one, and they come back one at a time, also
// while the game is closed. The state is all in the profile; this runs the clocks over it.
#pragma once

#include <string>

#include "engine/component.h"

namespace qv {

class LivesManager : public SingletonComponent<LivesManager> {
 public:
  using LivesManagerEvent = Event<>;
  // The lives or their timers have changed. Raised every second while a timer runs.
  static inline LivesManagerEvent UpdateValues;

  int getMaxNumberOfLives() const;
  int Get_REFILL_LIFE_SECONDS() const;
  // The same two in what is being tried on in the shop.
  int getMaxNumberOfShopLives() const;
  int Get_REFILL_LIFE_SECONDS_SHOP() const;

  double getCurrentTimeInSeconds() const;
  // These two are far below zero while their timer is not set.
  double getRefillSecondsLeft() const;
  double getUnlimitedSecondsLeft() const;
  double getFullRefillSecondsLeft() const;

  bool isUnlimitedLives() const { return getUnlimitedSecondsLeft() > 0; }
  bool canLoseLife() const;
  bool canRefillLives() const;
  bool canGetUnlimitedLives() const { return !isUnlimitedLives(); }
  bool canGetExtraLifeSlot() const;
  bool canPlay() const;

  void loseOneLife();
  void refillOneLife();
  void refillAllLives() { refillXLives(getMaxNumberOfLives()); }
  void refillXLives(int livesToAdd);
  // Full lives, and no life lost for two hours. Nothing while that window runs.
  void getUnlimitedLives();
  void getExtraLifeSlot();
  // The lives of a new profile, with no slot bought and no timer set. Raises nothing.
  void ResetLives();

  // The next life is due a whole interval from now, or in so many seconds.
  void setLifeRegenerationTimer() { setLifeRegenerationTimer(Get_REFILL_LIFE_SECONDS()); }
  void setLifeRegenerationTimer(int seconds);
  // The unlimited window ends two hours from now.
  void setUnlimitedTimer();

  // Cuts the lives down to their maximum, and starts whichever checks are needed.
  void StartAfterDataLoad();
  // For a grant that has just raised the maximum or shortened the interval.
  void RestartRegeneration();
  // Stops the regeneration check, so that StartAfterDataLoad makes one at once.
  void CancelInvoked();
  bool regenerationRunning() const { return IsRoutineRunning(regenerationCheck_); }
  bool unlimitedRunning() const { return IsRoutineRunning(unlimitedCheck_); }

  void updateUserInterface() { UpdateValues.Raise(); }
  std::string getCurrentLivesMsg() const;
  std::string getTimeLeftMsg() const;
  static std::string secondsToTimeFormatter(double seconds);

 private:
  // Makes one check, and tells whether another is needed.
  using Check = bool (LivesManager::*)();

  void OnEnable() override;

  int MissingLives() const;
  void StartCheck(RoutineId& id, Check check);
  Routine EverySecond(Check check);
  bool checkRegenerationTime();
  bool checkUnlimitedTime();

  RoutineId regenerationCheck_ = RoutineId::None;
  RoutineId unlimitedCheck_ = RoutineId::None;
};

}  // namespace qv
