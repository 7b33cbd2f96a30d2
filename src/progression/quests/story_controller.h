// The daily and the monthly story: a few quests, a reward and a countdown each. The whole game
// reports its progress here, and the stories dialog shows what is kept here.
#pragma once

#include "engine/component.h"
#include "progression/quests/quest.h"
#include "progression/quests/story_kind.h"

namespace qv {

enum class StoryState { None, Running, Complete, Claimed };

class StoryController : public SingletonComponent<StoryController> {
 public:
  // The open tab: StoryMode::Daily or Monthly.
  int storyDialogMode = StoryMode::Daily;

  // By QuestId.
  void UpdateQuest(int questId, int quantity = 1);
  bool IsDailyStoryComplete() const { return IsStoryComplete(dailyStory); }
  bool IsMonthlyStoryComplete() const { return IsStoryComplete(monthlyStory); }

  const Story& QuestsOf(const StoryKind& kind) const;
  StoryState StateOf(const StoryKind& kind) const;
  // The monthly story gives, or has given, a style item in place of its Glimos.
  bool MonthlyRewardIsItem() const;
  // Draws a new story once the countdown is over, unless a reward is still to be collected.
  void RenewIfExpired(const StoryKind& kind);

  // What the dialog's buttons do.
  void TogglePanelsClick(int storyType);
  void CollectRewards();
  void JumpToLevel();

  // Each draws a new story, its reward and its countdown; the direct ones show it as well.
  // CreateStory draws the open tab's kind, and shows it.
  void CreateStory();
  void CreateDailyStory() { DrawStory(kDailyStory); }
  void CreateMonthlyStory() { DrawStory(kMonthlyStory); }
  void CreateDailyStoryDirectly();
  void CreateMonthlyStoryDirectly();
  // Starts the countdowns of both tabs.
  void InitButtons();

  // Opens a tab, and draws its story if it has none yet.
  void ToggleStoryPanels(int storyType);
  void RefreshDisplay() { ToggleStoryPanels(storyDialogMode); }
  void UpdateNotificationLEDs();
  void AppendInitialStoryNotifications();
  // The stories button of the top bar pulses.
  void PlayUpdateQuestAnimation();

 private:
  void OnEnable() override;

  void LoadStoriesFromVariables();
  void TransferStoriesToVariables() const;

  Story& StoryOf(const StoryKind& kind);
  void DrawStory(const StoryKind& kind);
  bool Advance(const StoryKind& kind, int questId, int quantity);

  Story dailyStory;
  Story monthlyStory;
};

}  // namespace qv
