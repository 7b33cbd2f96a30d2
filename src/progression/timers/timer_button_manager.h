// Holds the reward settings for the length of a game, and pairs each timer's with its field of the
// profile. The rest of the game goes through TimerButton.
#pragma once

#include "engine/component.h"
#include "progression/timers/daily_rewards_settings.h"

namespace qv {

class TimerButtonManager : public SingletonComponent<TimerButtonManager> {
 public:
  TimerButtonManager();

  const DailyRewardsSettings& settings() const { return settings_; }
  // By TimerButtonIDs.
  SavedCountdown GetTimer(int id) const;

 private:
  DailyRewardsSettings settings_;
};

}  // namespace qv
