// The daily and the monthly story: a few quests, a reward and a countdown each. The whole game
// reports its progress here, and the stories dialog shows what is kept here.
#pragma once

#include "engine/component.h"
#include "model/reward_codes.h"

namespace qv {

class StoryController : public SingletonComponent<StoryController> {
 public:
  // The open tab: StoryMode::Daily or Monthly.
  int storyDialogMode = StoryMode::Daily;

  // By QuestId.
  void UpdateQuest(int questId, int quantity = 1);
  bool IsDailyStoryComplete() const;
  bool IsMonthlyStoryComplete() const;

  void RefreshDisplay();
  void UpdateNotificationLEDs();
  void AppendInitialStoryNotifications();
};

}  // namespace qv
