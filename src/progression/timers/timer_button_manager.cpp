#include "progression/timers/timer_button_manager.h"

#include "engine/assets.h"
#include "model/game_variables.h"

namespace qv {
namespace {

constexpr char kSettingsFile[] = "DailyRewardsSettingsData.json";

constexpr std::array<std::string Profile::*, TimerButtonIDs::Names.size()> kSavedTimes{
    &Profile::kinderSavedTime, &Profile::dailyStorySavedTime, &Profile::monthlyStorySavedTime};

}  // namespace

TimerButtonManager::TimerButtonManager()
    : settings_(Assets::instance->bundle().Decode(kSettingsFile, DailyRewardsSettings::Parse)) {}

SavedCountdown TimerButtonManager::GetTimer(int id) const {
  return {GameVariables::instance->*kSavedTimes.at(id), settings_.allTimerButtons.at(id)};
}

}  // namespace qv
