/*
 * Answers for the countdowns by id, joining the settings read once at construction with the starts
 * in the profile. Questions go through GetTimer, which pairs a profile field with its settings;
 * changes go by name through TimeMethods to the same profile. Initialize refuses where
 * PropertiesOf falls back to defaults, so a countdown without settings can still be queried. An id
 * outside the tables throws from at().
 */
#include "progression/timers/timer_button_manager.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "model/game_variables.h"
#include "platform/log.h"
#include "progression/timers/time_methods.h"

namespace qv {
inline namespace PellumDailyRewards {
namespace {

constexpr char kSettingsFile[] = "DailyRewardsSettingsData.json";
constexpr char kNotSetUp[] =
    "Daily Rewards is not setup. Go to Window->Pellum->Daily Rewards to setup";

// Indexed by id, so the order must follow TimerButtonIDs and agree with the names in TimeMethods'
// Field; otherwise a countdown would be read from one field and saved to another. A new id needs
// its entry here, as a shorter list compiles and leaves a null member pointer.
constexpr std::array<std::string Profile::*, TimerButtonIDs::Names.size()> kSavedTimes{
    &Profile::kinderSavedTime, &Profile::dailyStorySavedTime, &Profile::monthlyStorySavedTime};

std::string_view NameOf(int id) { return TimerButtonIDs::Names.at(id); }

std::optional<DailyRewardsSettings> ReadSettings() {
  const Bundle& bundle = Assets::instance->bundle();
  if (!bundle.Has(kSettingsFile)) {
    LogError("{}", kNotSetUp);
    return std::nullopt;
  }
  return bundle.Decode(kSettingsFile, DailyRewardsSettings::Parse);
}

}  // namespace

TimerButtonManager::TimerButtonManager() : settings_(ReadSettings()) {}

const TimerButtonProperties& TimerButtonManager::PropertiesOf(int id) const {
  // Static because the reference outlives this call: the TimerProperties made by GetTimer keeps
  // it.
  static const TimerButtonProperties fallback;
  const TimerButtonProperties* found = settings_ ? settings_->Find(NameOf(id)) : nullptr;
  return found ? *found : fallback;
}

void TimerButtonManager::Initialize(int id, const InitializeCallback& callback) {
  const std::string_view name = NameOf(id);
  if (!GameVariables::instance->dataLoaded) {
    LogError("Data not loaded at Init button {}", name);
    return;
  }
  if (!settings_) {
    LogError("{}", kNotSetUp);
    return;
  }
  const TimerButtonProperties* properties = settings_->Find(name);
  if (!properties) {
    LogWarning("{0} not found. Go to Window->Pellum->Daily Rewards and setup a button with {0} ID",
               name);
    return;
  }
  // Has to precede LoadTime, which would fill the empty field with the present time and begin a
  // full wait.
  if (properties->availableAtStart && !TimeMethods::SaveExists(name)) {
    TimeMethods::MakeButtonAvailable(name, properties->timeToPass);
  }
  // Called for its effect alone: it starts the countdown if no readable start is kept.
  TimeMethods::LoadTime(name);
  if (callback) callback(GetRemainingTime(id), properties->interactable, properties->completeText);
}

bool TimerButtonManager::TimeExpired(int id) const { return GetTimer(id).TimeExpired(); }

TimeSpan TimerButtonManager::GetRemainingTimeSpan(int id) const {
  return GetTimer(id).GetRemainingTimeSpan();
}

std::string TimerButtonManager::GetRemainingTime(int id) const {
  const TimeSpan left = GetRemainingTimeSpan(id);
  return CountdownText(left, left.Days() == 0 ? "" : Localize(DayWordKey(left.Days())));
}

DateTime TimerButtonManager::GetSavedTime(int id) const {
  // Works back from the time elapsed, so for an empty field it gives the start that Elapsed has
  // just chosen.
  return DateTime::Now() - GetTimer(id).Elapsed();
}

TimeSpan TimerButtonManager::GetTimeToPass(int id) const { return PropertiesOf(id).timeToPass; }

TimerProperties TimerButtonManager::GetTimer(int id) const {
  return {GameVariables::instance->*kSavedTimes.at(id), PropertiesOf(id)};
}

void TimerButtonManager::ResetTimer(int id) {
  TimeMethods::SaveTime(NameOf(id));
  Initialize(id);
}

void TimerButtonManager::ModifyTime(int id, TimeSpan time, bool remove) {
  const TimeSpan elapsed = GetTimer(id).Elapsed();
  // SaveTime takes the time already passed. With 5 of 24 hours gone, removing 2 saves 7 and leaves
  // 17; adding 2 saves 3 and leaves 21.
  TimeMethods::SaveTime(NameOf(id), remove ? elapsed + time : elapsed - time);
  Initialize(id);
}

void TimerButtonManager::ButtonClicked(int id, const std::function<void(bool)>& callback) {
  // Asked before the restart, since the new start would make the answer false. The listener and
  // the callback both get this earlier answer, after the new start is stored.
  const bool expired = TimeExpired(id);
  if (expired) TimeMethods::SaveTime(NameOf(id));
  if (clickListener_) clickListener_(id, expired);
  if (callback) callback(expired);
}

}  // namespace PellumDailyRewards
}  // namespace qv
