#include "progression/timers/daily_rewards_settings.h"

#include <algorithm>

#include "model/document.h"
#include "platform/log.h"

namespace qv {
namespace {

using Document::Json;

template <class T>
T Field(const Json& object, const std::string& key) {
  T value{};
  Document::Read(Document::Require(object, key), value);
  return value;
}

TimerProperties ReadTimer(const Json& json) {
  const TimeSpan period = TimeSpan::FromHours(Field<int>(json, "hours")) +
                          TimeSpan::FromMinutes(Field<int>(json, "minutes")) +
                          TimeSpan::FromSeconds(Field<int>(json, "seconds"));
  Document::Expect(period > TimeSpan{}, "a countdown takes no time");
  return {period, Field<bool>(json, "availableAtStart")};
}

DailyRewardsSettings ReadSettings(const Json& json) {
  DailyRewardsSettings settings;
  const Json& timers = Document::AsArray(Document::Require(json, "allTimerButtons"));
  for (std::size_t id = 0; id < settings.allTimerButtons.size(); ++id) {
    const auto timer = std::find_if(timers.begin(), timers.end(), [id](const Json& entry) {
      return Field<std::string>(entry, "buttonID") == TimerButtonIDs::Names[id];
    });
    Document::Expect(timer != timers.end(), "a timer is missing");
    settings.allTimerButtons[id] = ReadTimer(*timer);
  }
  settings.calendar = ReadTimer(json);
  settings.resetAtEnd = Field<bool>(json, "resetAtEnd");
  for (const Json& day : Document::AsArray(Document::Require(json, "allDays"))) {
    settings.allDays.push_back(
        {Field<std::string>(day, "dayTexture"), Field<int>(day, "rewardValue")});
  }
  Document::Expect(!settings.allDays.empty(), "the calendar has no days");
  return settings;
}

}  // namespace

DailyRewardsSettings DailyRewardsSettings::Parse(std::string_view text) {
  try {
    return ReadSettings(Document::Parse(text));
  } catch (const Document::BadDocument& fault) {
    throw FatalError(fmt::format("Daily Rewards is not setup: {}.", fault.what()));
  }
}

}  // namespace qv
