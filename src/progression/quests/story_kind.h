// All that tells the daily story from the monthly one, so that one piece of code serves both.
#pragma once

#include "model/interface_codes.h"
#include "model/profile.h"

namespace qv {

struct StoryKind {
  int mode;   // a StoryMode
  int timer;  // one of TimerButtonIDs
  int badge;  // a NotificationCategory
  std::string Profile::*reward;
  bool Profile::*claimed;
};

inline constexpr StoryKind kDailyStory{StoryMode::Daily, TimerButtonIDs::DailyQuest,
                                       NotificationCategory::DailyStory, &Profile::dailyStoryReward,
                                       &Profile::dailyStoryClaimed};
inline constexpr StoryKind kMonthlyStory{
    StoryMode::Monthly, TimerButtonIDs::MonthlyQuest, NotificationCategory::MonthlyStory,
    &Profile::monthlyStoryReward, &Profile::monthlyStoryClaimed};
inline constexpr std::array<StoryKind, 2> kStoryKinds{kDailyStory, kMonthlyStory};

constexpr const StoryKind& StoryKindOf(int storyMode) {
  return storyMode == StoryMode::Monthly ? kMonthlyStory : kDailyStory;
}

}  // namespace qv
