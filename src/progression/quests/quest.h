// One quest, a story made of them, and the rules by which they are drawn and advanced.
#pragma once

#include <string>
#include <vector>

#include "model/profile.h"
#include "model/reward_string.h"

namespace qv {

struct Quest {
  int questId = 0;
  int questProgress = 0;
  int questTarget = 0;
  int questDifficulty = 0;  // of a level quest only

  bool IsQuestComplete() const { return questProgress >= questTarget; }
  // Stops at the target. False when nothing changed.
  bool Advance(int quantity);

  bool operator==(const Quest&) const = default;
};

using Story = std::vector<Quest>;

bool IsStoryComplete(const Story& story);

// A level quest and one mission.
Story GenerateDailyStory(const Profile& profile);
Story GenerateMonthlyStory();
// By StoryMode.
Reward GenerateRewards(int storyMode);

// The difficulty that a level quest asks for: the first one still to be won.
int DifficultyToWin(int levelStatus);
// A win counts for a level quest when it adds a star, or is a hard one played again.
bool CountsForLevelQuest(int oldLevelStatus, int difficulty);

// The ShopItemCodes of the premium items still for sale, which a monthly story gives away.
std::vector<int> PremiumItemsForSale(const Profile& profile);

// In the player's language. A mission asks for its `target`; a level quest names the level and the
// `difficulty` it is to be won on.
std::string GetQuestDescription(int questId, int target = 0, int difficulty = 0);
// The sprite that stands for it.
const char* QuestPicture(int questId);

}  // namespace qv
