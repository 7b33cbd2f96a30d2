// The constant tables that several floors share: the size of the worlds, the odds of drops, the
// quests to draw from, the dyes and the advice.
#pragma once

#include <array>

#include "model/color_codes.h"
#include "model/reward_codes.h"

namespace qv {

namespace Const {

// Indexed by world, in the same order as WORLD_NAME_KEYS. The length of this table sets
// WORLDS_COUNT_FOR_DATA_REF. No entry exceeds MAX_LEVELS_PER_WORLD, which is a separate number and
// has to be raised by hand along with a longer world.
inline constexpr std::array<int, 11> LEVELS_COUNT{21, 24, 22, 25, 23, 23, 24, 25, 30, 30, 30};
inline constexpr int WORLDS_COUNT_FOR_DATA_REF = static_cast<int>(LEVELS_COUNT.size());
inline constexpr int MAX_LEVELS_PER_WORLD = 30;
// A key too many does not compile, but a key too few does and leaves a null pointer at the end.
inline constexpr std::array<const char*, WORLDS_COUNT_FOR_DATA_REF> WORLD_NAME_KEYS{
    "World.Order",        "World.Tower",         "World.Pirate",    "World.Park",
    "World.Rocket",       "World.Siege",         "World.Boilers",   "_World.Station",
    "_World.SmallPlanet", "_World.MediumPlanet", "_World.BigPlanet"};

// Entries in the pool of random drops: win, undo, time, hint, Glimos, surprise egg, life.
inline constexpr std::array<int, 7> droppableItemsPoolCount{1, 3, 3, 3, 150, 50, 50};
inline constexpr int DROP_CHANCE_EXRACTOR = 3;

// Labels run on past Z as in a spreadsheet: index 25 is "Z", 26 is "AA" and 32, the last, is "AG".
inline constexpr std::array<const char*, 33> MATRIX_LETTERS{
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J",  "K",  "L",  "M",  "N",  "O",  "P", "Q",
    "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "AA", "AB", "AC", "AD", "AE", "AF", "AG"};

// The numbers in the keys have gaps, so an index does not give the number: index 0 is Advice02 and
// index 15 is Advice20.
inline constexpr std::array<const char*, 16> HINTS_TEXTS{
    "_04_Advice02", "_04_Advice04", "_04_Advice05", "_04_Advice06", "_04_Advice07", "_04_Advice08",
    "_04_Advice09", "_04_Advice10", "_04_Advice11", "_04_Advice12", "_04_Advice13", "_04_Advice14",
    "_04_Advice15", "_04_Advice16", "_04_Advice17", "_04_Advice20"};

inline constexpr std::array<int, 10> hatColorsArray{
    ColorCode::Theme, ColorCode::Charcoal, ColorCode::Red,      ColorCode::Green,
    ColorCode::Blue,  ColorCode::Orange,   ColorCode::StarHard, ColorCode::Orchid,
    ColorCode::Lime,  ColorCode::Turquoise};
// Matches hatColorsArray only for the first five entries. Index 5 is Yellow here and Orange there,
// so an index into one table means nothing in the other.
inline constexpr std::array<int, 10> weaponColorsArray{
    ColorCode::Theme,  ColorCode::Charcoal, ColorCode::Red,  ColorCode::Green, ColorCode::Blue,
    ColorCode::Yellow, ColorCode::Violet,   ColorCode::Pink, ColorCode::Mint,  ColorCode::Cyan};

inline constexpr std::array<int, 9> DAILY_QUESTS_MISSIONS{
    QuestId::DailyWatchAd,         QuestId::DailyTimed,          QuestId::DailyDestroyTotal,
    QuestId::DailyDestroyBlack,    QuestId::DailyDestroyColored, QuestId::DailyUseSpecialBombs,
    QuestId::DailyExtendExtractor, QuestId::DailyGlimos,         QuestId::DailySurpriseEgg};
inline constexpr std::array<int, 3> MONTHLY_QUESTS_DESTROY_DISTORTIONS{
    QuestId::MonthlyDestroyTotal, QuestId::MonthlyDestroyBlack, QuestId::MonthlyDestroyColored};
inline constexpr std::array<int, 3> MONTHLY_QUESTS_COLLECT_ITEMS{
    QuestId::MonthlyGlimos, QuestId::MonthlySpecialBombsCollect, QuestId::MonthlyEggsCollect};

// Both numbers count from zero: world 0 has 21 levels, so level 20 exists and level 21 does not.
// The world is checked first because it then indexes LEVELS_COUNT.
constexpr bool LevelExists(int world, int level) {
  return world >= 0 && world < WORLDS_COUNT_FOR_DATA_REF && level >= 0 &&
         level < LEVELS_COUNT[world];
}

}  // namespace Const

}  // namespace qv
