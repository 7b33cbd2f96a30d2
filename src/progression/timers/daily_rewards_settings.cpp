/*
 * Turns the settings' JSON into DailyRewardsSettings and finds a timer in them by name.
 * ReadSettings uses ReadTimer for each listed timer and once more on the root object, for the
 * calendar's wait. A BadDocument raised at any depth ends the reading, and Parse rethrows it as
 * FatalError, so a caller never gets half-read settings.
 */
#include "progression/timers/daily_rewards_settings.h"

#include <algorithm>

#include "platform/document.h"
#include "platform/log.h"

namespace qv {
inline namespace PellumDailyRewards {
namespace {

using Document::Json;

template <class T>
T Field(const Json& object, const std::string& key) {
  T value{};
  Document::Read(Document::Require(object, key), value);
  return value;
}

template <class T>
T Optional(const Json& object, const std::string& key, T fallback) {
  const auto found = object.find(key);
  // A missing key leaves the fallback as it is.
  if (found != object.end()) Document::Read(*found, fallback);
  return fallback;
}

TimerButtonProperties ReadTimer(const Json& json) {
  // All three parts are required, even when zero, and they simply add up: 1 hour and 90 minutes
  // make a period of 2 hours 30 minutes.
  const TimeSpan period = TimeSpan::FromHours(Field<int>(json, "hours")) +
                          TimeSpan::FromMinutes(Field<int>(json, "minutes")) +
                          TimeSpan::FromSeconds(Field<int>(json, "seconds"));
  // HasExpired is never true for a period of zero, so such a countdown could not end.
  Document::Expect(period > TimeSpan{}, "a countdown takes no time");
  const TimerButtonProperties fallback;
  return {.buttonID = Optional(json, "buttonID", fallback.buttonID),
          .timeToPass = period,
          .interactable = Optional(json, "interactable", fallback.interactable),
          .availableAtStart = Field<bool>(json, "availableAtStart"),
          .completeText = Optional(json, "completeText", fallback.completeText)};
}

DailyRewardsSettings ReadSettings(const Json& json) {
  DailyRewardsSettings settings;
  for (const Json& timer : Document::AsArray(Document::Require(json, "allTimerButtons"))) {
    settings.allTimerButtons.push_back(ReadTimer(timer));
  }
  settings.calendar = ReadTimer(json);
  // Replaces any buttonID read from the root with the save name under which TimeMethods keeps the
  // calendar's start.
  settings.calendar.buttonID = "DailyRewardSavedTime";
  settings.resetAtEnd = Field<bool>(json, "resetAtEnd");
  for (const Json& day : Document::AsArray(Document::Require(json, "allDays"))) {
    settings.allDays.push_back(
        {Field<std::string>(day, "dayTexture"), Field<int>(day, "rewardValue")});
  }
  Document::Expect(!settings.allDays.empty(), "the calendar has no days");
  return settings;
}

}  // namespace

const TimerButtonProperties* DailyRewardsSettings::Find(std::string_view buttonID) const {
  // The first of two equal names wins. The pointer leads into the vector, so it holds only while
  // these settings live and the list is unchanged.
  const auto found = std::ranges::find(allTimerButtons, buttonID, &TimerButtonProperties::buttonID);
  return found == allTimerButtons.end() ? nullptr : &*found;
}

DailyRewardsSettings DailyRewardsSettings::Parse(std::string_view text) {
  try {
    return ReadSettings(Document::Parse(text));
  } catch (const Document::BadDocument& fault) {
    throw FatalError(fmt::format("Daily Rewards is not setup: {}.", fault.what()));
  }
}

}  // namespace PellumDailyRewards
}  // namespace qv
