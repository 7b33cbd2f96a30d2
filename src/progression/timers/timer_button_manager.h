// Holds the reward settings for the length of a game, and answers for each countdown of
// TimerButtonIDs from its start time in the profile. The rest of the game goes through TimerButton.
// With the calendar's manager and popup, the timers make up the daily-rewards package, whose inline
// namespace lets the rest of the game name them plainly.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/component.h"
#include "progression/timers/daily_rewards_settings.h"

namespace qv {
inline namespace PellumDailyRewards {

class TimerButtonManager : public SingletonComponent<TimerButtonManager> {
 public:
  // Told of every press of a countdown's button: its id, and whether the wait was over.
  using ClickListener = std::function<void(int id, bool expired)>;
  using InitializeCallback = std::function<void(const std::string& remainingTime, bool interactable,
                                                const std::string& completeText)>;

  // Without the settings file the game plays on, with every countdown at its defaults.
  TimerButtonManager();

  // Nothing when the settings file is missing.
  const DailyRewardsSettings* settings() const { return settings_ ? &*settings_ : nullptr; }

  // Logs and refuses before the profile is loaded, without the settings, or for an id that they
  // lack. Otherwise starts a countdown that has never run (over at once when its settings say so),
  // and tells `callback` what the button shows.
  void Initialize(int id, const InitializeCallback& callback = {});

  bool TimeExpired(int id) const;
  // Zero once it has expired.
  TimeSpan GetRemainingTimeSpan(int id) const;
  // As "2 days 05:03:02", "05:03:02" or "03:02".
  std::string GetRemainingTime(int id) const;
  DateTime GetSavedTime(int id) const;
  TimeSpan GetTimeToPass(int id) const;
  TimerProperties GetTimer(int id) const;

  // Each of these saves. The countdown starts again now.
  void ResetTimer(int id);
  // Takes `time` off the wait when `remove` is set, else adds it.
  void ModifyTime(int id, TimeSpan time, bool remove);
  // A press starts a new countdown when the wait is over; `callback` hears whether it was.
  void ButtonClicked(int id, const std::function<void(bool expired)>& callback = {});
  void AddClickListener(ClickListener listener) { clickListener_ = std::move(listener); }

 private:
  const TimerButtonProperties& PropertiesOf(int id) const;

  std::optional<DailyRewardsSettings> settings_;
  ClickListener clickListener_;
};

}  // namespace PellumDailyRewards
}  // namespace qv
