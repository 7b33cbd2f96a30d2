// The codes of what rewards the player outside a level: surprise eggs, quests, their countdowns and
// the offers of the reward panel.
#pragma once

#include <array>
#include <string_view>

namespace qv {

namespace SurpriseEggType {
inline constexpr int None = 0;
inline constexpr int Egg1 = 1;
inline constexpr int Egg2 = 2;
inline constexpr int Egg3 = 3;
}  // namespace SurpriseEggType

namespace QuestId {
inline constexpr int DailyWatchAd = 10001;
inline constexpr int DailyTimed = 10003;
inline constexpr int DailyDestroyTotal = 10004;
inline constexpr int DailyDestroyBlack = 10005;
inline constexpr int DailyDestroyColored = 10006;
inline constexpr int DailyUseSpecialBombs = 10007;
inline constexpr int DailyExtendExtractor = 10008;
inline constexpr int DailyGlimos = 10010;
inline constexpr int DailySurpriseEgg = 10012;

inline constexpr int MonthlyDailyStory = 20001;
inline constexpr int MonthlyDestroyTotal = 20002;
inline constexpr int MonthlyDestroyBlack = 20003;
inline constexpr int MonthlyDestroyColored = 20004;
inline constexpr int MonthlyWatchAd = 20005;
inline constexpr int MonthlyGlimos = 20006;
inline constexpr int MonthlySpecialBombsCollect = 20007;
inline constexpr int MonthlyEggsCollect = 20008;

// The quest of winning one level; world and level count from 0.
constexpr int OfLevel(int world, int level) { return (world + 1) * 100 + level + 1; }
constexpr bool IsLevelQuest(int id) { return id < 9999; }
constexpr int World(int levelQuest) { return levelQuest / 100 - 1; }
constexpr int Level(int levelQuest) { return levelQuest % 100 - 1; }
}  // namespace QuestId

// Who grants a reward: a story's own reward does not advance that story.
namespace StoryMode {
inline constexpr int None = 0;
inline constexpr int Daily = 1;
inline constexpr int Monthly = 2;
}  // namespace StoryMode

namespace TimerButtonIDs {
inline constexpr int Kinder1 = 0;
inline constexpr int DailyQuest = 1;
inline constexpr int MonthlyQuest = 2;

inline constexpr std::array<std::string_view, 3> Names{"Kinder1", "DailyQuest", "MonthlyQuest"};
}  // namespace TimerButtonIDs

namespace RewardedAdCaller {
// The calendar's own video, which reaches only an empty hook.
inline constexpr int Calendar = 1;
inline constexpr int HintBomb = 3;
inline constexpr int TimeBomb = 4;
inline constexpr int UndoBomb = 5;
inline constexpr int Extractor = 7;
}  // namespace RewardedAdCaller

}  // namespace qv
