/*
 * Draws the quests that make up the daily and monthly stories, tracks their progress and describes
 * them for display. An ordinary mission comes from the table kMissions, which gives its text,
 * picture and range of targets; a level quest is picked from the player's own progress and carries
 * the level in its id. The functions that take an id first have to tell these two kinds apart,
 * because a level's id is not in the table.
 */
#include "progression/quests/quest.h"

#include <algorithm>
#include <cstdint>

#include "engine/localization.h"
#include "platform/log.h"
#include "platform/random.h"

namespace qv {
namespace {

// Both ends included.
struct Between {
  int least;
  int most;

  // Range leaves out its upper end, so 1 is added: {1, 2} gives 1 or 2, and {1, 1} always gives 1.
  int Draw() const { return Random::Range(least, most + 1); }
};

struct Task {
  const char* textKey;
  const char* picture;
};
constexpr Task kLives{"_05_QuestWatchAd", "ui/rewards/lives"};
constexpr Task kTimed{"_05_QuestTimed", "ui/icons/hourglass"};
constexpr Task kDestroyAny{"_05_QuestDestroyTotalDistortions", "ui/rewards/blast"};
constexpr Task kDestroyPlain{"_05_QuestDestroyBlackDistortions", "ui/rewards/plainBomb"};
constexpr Task kDestroyColored{"_05_QuestDestroyColoredDistortions", "ui/icons/multicolor"};
constexpr Task kUseBombs{"_05_QuestUseSpecialBombs", "board/bombs/hint"};
constexpr Task kExtractor{"_05_QuestExtendExtractor", "ui/icons/extractorOn"};
constexpr Task kGlimos{"_05_QuestGlimos", "board/bombs/glimo"};
constexpr Task kThrowEgg{"_05_QuestKinder", "board/bombs/egg1"};
constexpr Task kDailyStories{"_05_QuestDailyStory", "ui/icons/stories"};
constexpr Task kCollectBombs{"_05_QuestSpecialBombsCollect", "board/bombs/undo"};
constexpr Task kCollectEggs{"_05_QuestEggsCollect", "board/bombs/egg2"};

struct Mission {
  int id;
  Task task;
  Between target;
  int step = 1;  // the drawn target is multiplied by it
};
// The first entry is also the fallback for unknown ids, so putting another one first changes what
// such ids turn into. With a step of 10, {95, 99} gives 950, 960, 970, 980 or 990.
constexpr Mission kMissions[] = {
    {QuestId::DailyWatchAd, kLives, {1, 2}},
    {QuestId::DailyTimed, kTimed, {1, 1}},
    {QuestId::DailyDestroyTotal, kDestroyAny, {65, 70}},
    {QuestId::DailyDestroyBlack, kDestroyPlain, {50, 55}},
    {QuestId::DailyDestroyColored, kDestroyColored, {40, 45}},
    {QuestId::DailyUseSpecialBombs, kUseBombs, {2, 3}},
    {QuestId::DailyExtendExtractor, kExtractor, {1, 1}},
    {QuestId::DailyGlimos, kGlimos, {15, 19}},
    {QuestId::DailySurpriseEgg, kThrowEgg, {1, 1}},
    {QuestId::MonthlyDailyStory, kDailyStories, {10, 14}},
    {QuestId::MonthlyDestroyTotal, kDestroyAny, {95, 99}, 10},
    {QuestId::MonthlyDestroyBlack, kDestroyPlain, {70, 75}, 10},
    {QuestId::MonthlyDestroyColored, kDestroyColored, {65, 70}, 10},
    {QuestId::MonthlyWatchAd, kLives, {20, 27}},
    {QuestId::MonthlyGlimos, kGlimos, {350, 399}},
    {QuestId::MonthlySpecialBombsCollect, kCollectBombs, {40, 49}},
    {QuestId::MonthlyEggsCollect, kCollectEggs, {24, 29}},
};

// The first world opens with lessons, which are never asked for again.
constexpr int kLessonLevels = 10;
// With no more levels than this left to improve, finished ones are asked for as well.
constexpr int kFewLevels = 3;

// An unknown id is taken for the first mission.
const Mission& MissionOf(int id) {
  const auto* mission = std::ranges::find(kMissions, id, &Mission::id);
  return mission == std::end(kMissions) ? kMissions[0] : *mission;
}

Quest DrawMission(int id) {
  const Mission& mission = MissionOf(id);
  // Takes the id from the table entry and not from the argument, so that after a fallback the id
  // and the target belong to the same mission.
  return {.questId = mission.id, .questTarget = mission.target.Draw() * mission.step};
}

// Adds the unlocked levels that are won on hard when finished is true, and those that are not when
// it is false. The two sets do not overlap, so calling it once with each adds no level twice.
void AppendLevels(std::vector<int>& ids, const Profile& profile, bool finished) {
  for (int world = 0; world < Const::WORLDS_COUNT_FOR_DATA_REF; ++world) {
    // Levels count from 0, so the first world starts at its eleventh level and the others at their
    // first.
    for (int level = world == 0 ? kLessonLevels : 0; level < Const::LEVELS_COUNT[world]; ++level) {
      const int status = profile.levelStatus[world][level];
      if (status != LevelStatus::Locked && (status == LevelStatus::WonHard) == finished) {
        ids.push_back(QuestId::OfLevel(world, level));
      }
    }
  }
}

Quest DrawLevelQuest(const Profile& profile) {
  std::vector<int> ids;
  AppendLevels(ids, profile, false);
  // With 3 unfinished levels the finished ones join the draw, and with 4 they do not. This keeps
  // the same few levels from coming up again and again.
  if (std::ssize(ids) <= kFewLevels) AppendLevels(ids, profile, true);
  if (ids.empty()) {
    LogError("Levelid empty.");
    // Keeps Pick from being given an empty list. The level used here is a lesson, which the normal
    // draw passes over.
    ids.push_back(QuestId::OfLevel(0, 0));
  }
  const int id = Random::Pick(ids);
  const int status = profile.levelStatus[QuestId::World(id)][QuestId::Level(id)];
  // The difficulty is fixed when the quest is drawn, from the level's status at that moment.
  return {.questId = id, .questTarget = 1, .questDifficulty = DifficultyToWin(status)};
}

// {1}, {2} and {3} of a text; a placeholder left without a value is dropped.
std::string FillPlaceholders(std::string text, std::string_view first, std::string_view second = {},
                             std::string_view third = {}) {
  // A text may have fewer placeholders than there are values, or more: a value with no place is
  // ignored, and a place with no value is replaced by nothing.
  text = Replace(text, "{1}", first);
  text = Replace(text, "{2}", second);
  return Replace(text, "{3}", third);
}

}  // namespace

// Returns true only when the progress has changed, so a finished quest or a quantity of 0 or less
// gives false. With 48 of 50 done, a quantity of 5 stops at 50.
bool Quest::Advance(int quantity) {
  if (IsQuestComplete() || quantity <= 0) return false;
  // A stored progress may be any int, so the sum is taken wide before it stops at the target.
  questProgress =
      static_cast<int>(std::min<std::int64_t>(std::int64_t{questProgress} + quantity, questTarget));
  return true;
}

bool IsStoryComplete(const Story& story) {
  // A story without quests counts as complete, because all_of is true for an empty range.
  return std::ranges::all_of(story, &Quest::IsQuestComplete);
}

Story GenerateDailyStory(const Profile& profile) {
  // The level quest comes first and a random mission second.
  return {DrawLevelQuest(profile), DrawMission(Random::Pick(Const::DAILY_QUESTS_MISSIONS))};
}

Story GenerateMonthlyStory() {
  // The first and last quests are the same every month apart from their targets; the two between
  // them are drawn from separate lists.
  return {DrawMission(QuestId::MonthlyDailyStory),
          DrawMission(Random::Pick(Const::MONTHLY_QUESTS_DESTROY_DISTORTIONS)),
          DrawMission(Random::Pick(Const::MONTHLY_QUESTS_COLLECT_ITEMS)),
          DrawMission(QuestId::MonthlyWatchAd)};
}

// Any mode other than Monthly gets the daily amounts: 4 to 10 glimos and 1 or 2 items, against 130
// to 159 and 20 to 25.
Reward GenerateRewards(int storyMode) {
  const bool monthly = storyMode == StoryMode::Monthly;
  Reward reward{.glimos = (monthly ? Between{130, 159} : Between{4, 10}).Draw()};
  AddRandomItems(reward, (monthly ? Between{20, 25} : Between{1, 2}).Draw());
  return reward;
}

int DifficultyToWin(int levelStatus) {
  // The stars already won serve as the index of the difficulty to ask for: 0 stars give All[0] and
  // 1 star All[1]. From 2 stars on it stays at All[2], so a level with nothing left to improve
  // still gets a valid entry.
  return DifficultyCode::All[std::min(LevelStatus::Stars(levelStatus), 2)];
}

// Needs the status from before the win. A level with 1 star asks for All[1]; if the win had
// already raised it to 2 stars, All[2] would be asked for and the same win would fall short.
bool CountsForLevelQuest(int oldLevelStatus, int difficulty) {
  return oldLevelStatus != LevelStatus::Locked && difficulty >= DifficultyToWin(oldLevelStatus);
}

std::vector<int> PremiumItemsForSale(const Profile& profile) {
  std::vector<int> codes;
  for (int category = 0; category < ShopCategory::Count; ++category) {
    // Items below FirstPremiumItem are not looked at, whatever their status.
    for (int item = ShopCategory::FirstPremiumItem; item < ShopCategory::ItemCount; ++item) {
      if (profile.shopItemsStatus[category][item] == ShopItemStatus::ForSale) {
        codes.push_back(ShopItemCode::Of(category, item));
      }
    }
  }
  return codes;
}

std::string GetQuestDescription(int questId, int target, int difficulty) {
  if (!QuestId::IsLevelQuest(questId)) {
    // A mission uses the target and ignores the difficulty; a level quest below does the opposite.
    return FillPlaceholders(Localize(MissionOf(questId).task.textKey), std::to_string(target));
  }
  // The world's name, the level and the difficulty fill the three places in that order. The level
  // is shown counting from 1, so level 0 reads as 1.
  return FillPlaceholders(
      Localize("_05_QuestLevel"), Localize(Const::WORLD_NAME_KEYS[QuestId::World(questId)]),
      std::to_string(QuestId::Level(questId) + 1), Localize(DifficultyCode::NameKey(difficulty)));
}

const char* QuestPicture(int questId) {
  return QuestId::IsLevelQuest(questId) ? "ui/icons/map" : MissionOf(questId).task.picture;
}

}  // namespace qv
