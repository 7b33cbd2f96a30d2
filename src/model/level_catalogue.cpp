/*
 * Holds fixed tables that tie single levels to bosses, lessons and rewards, and looks them up by
 * world and level. The tables know nothing of the player: they name a MessageFlag or a shop item,
 * and the caller checks its state in the profile. A lookup returns a pointer into a table, or
 * null, and the pointer stays good for the whole run. BoardTutorialFlag joins two of the tables,
 * while the level map flags are indexed by world directly.
 */
#include "model/level_catalogue.h"

#include <algorithm>

#include "model/const.h"
#include "model/message_flags.h"
#include "model/style_codes.h"

namespace qv {
namespace {

// The indices count from 0 and the flag names from 1, so {0, 20} goes with W01L21. Each row needs
// both of its flags from the same level, because nothing checks the numbers against the names.
constexpr BossLevel kBossLevels[] = {
    {0, 20, MessageFlag::BossIntroW01L21, MessageFlag::AfterBossW01L21},
    {1, 14, MessageFlag::BossIntroW02L15, MessageFlag::AfterBossW02L15},
    {1, 23, MessageFlag::BossIntroW02L24, MessageFlag::AfterBossW02L24},
    {2, 12, MessageFlag::BossIntroW03L13, MessageFlag::AfterBossW03L13},
    {2, 21, MessageFlag::BossIntroW03L22, MessageFlag::AfterBossW03L22},
    {3, 14, MessageFlag::BossIntroW04L15, MessageFlag::AfterBossW04L15},
    {3, 24, MessageFlag::BossIntroW04L25, MessageFlag::AfterBossW04L25},
    {4, 12, MessageFlag::BossIntroW05L13, MessageFlag::AfterBossW05L13},
    {4, 22, MessageFlag::BossIntroW05L23, MessageFlag::AfterBossW05L23},
    {5, 13, MessageFlag::BossIntroW06L14, MessageFlag::AfterBossW06L14},
    {5, 22, MessageFlag::BossIntroW06L23, MessageFlag::AfterBossW06L23},
    {6, 14, MessageFlag::BossIntroW07L15, MessageFlag::AfterBossW07L15},
    {6, 23, MessageFlag::BossIntroW07L24, MessageFlag::AfterBossW07L24},
    {7, 13, MessageFlag::BossIntroW08L14, MessageFlag::AfterBossW08L14},
    {7, 24, MessageFlag::BossIntroW08L25, MessageFlag::AfterBossW08L25},
    {8, 9, MessageFlag::BossIntroW09L10, MessageFlag::AfterBossW09L10},
    {8, 20, MessageFlag::BossIntroW09L21, MessageFlag::AfterBossW09L21},
    {8, 29, MessageFlag::BossIntroW09L30, MessageFlag::AfterBossW09L30},
    {9, 10, MessageFlag::BossIntroW10L11, MessageFlag::AfterBossW10L11},
    {9, 18, MessageFlag::BossIntroW10L19, MessageFlag::AfterBossW10L19},
    {9, 29, MessageFlag::BossIntroW10L30, MessageFlag::AfterBossW10L30},
    {10, 7, MessageFlag::BossIntroW11L08, MessageFlag::AfterBossW11L08},
    {10, 15, MessageFlag::BossIntroW11L16, MessageFlag::AfterBossW11L16},
    {10, 23, MessageFlag::BossIntroW11L24, MessageFlag::AfterBossW11L24},
    {10, 29, MessageFlag::BossIntroW11L30, MessageFlag::AfterBossW11L30},
};

// Each of the six categories gives its items 1 to 4 once, spread over worlds 0 to 6. The last two
// numbers index shopItemsStatus, where IsWithStyleItemsLevel looks whether the item is still
// locked.
constexpr StyleItemLevel kStyleItemLevels[] = {
    {0, 8, ShopCategory::Hat, 1},          {0, 19, ShopCategory::Weapon, 1},
    {1, 4, ShopCategory::Beard, 4},        {1, 10, ShopCategory::HatColor, 1},
    {1, 17, ShopCategory::Glasses, 1},     {1, 21, ShopCategory::Beard, 1},
    {2, 3, ShopCategory::WeaponColor, 1},  {2, 10, ShopCategory::Hat, 2},
    {2, 16, ShopCategory::HatColor, 2},    {2, 20, ShopCategory::Weapon, 2},
    {3, 2, ShopCategory::Glasses, 4},      {3, 8, ShopCategory::WeaponColor, 3},
    {3, 13, ShopCategory::Weapon, 4},      {3, 20, ShopCategory::Hat, 3},
    {3, 21, ShopCategory::Beard, 2},       {4, 3, ShopCategory::Hat, 4},
    {4, 11, ShopCategory::Glasses, 3},     {4, 20, ShopCategory::WeaponColor, 2},
    {5, 3, ShopCategory::Beard, 3},        {5, 14, ShopCategory::HatColor, 3},
    {5, 20, ShopCategory::WeaponColor, 4}, {6, 2, ShopCategory::Glasses, 2},
    {6, 11, ShopCategory::HatColor, 4},    {6, 20, ShopCategory::Weapon, 3},
};

// From world 7 on, where the style items have run out, levels pay Glimos instead. Each row has a
// flag of its own, so that one reward can be taken without touching the others.
constexpr FlaggedLevel kGlimosLevels[] = {
    {7, 6, MessageFlag::GiveGlimos01},   {7, 16, MessageFlag::GiveGlimos02},
    {7, 22, MessageFlag::GiveGlimos03},  {8, 4, MessageFlag::GiveGlimos04},
    {8, 15, MessageFlag::GiveGlimos05},  {8, 23, MessageFlag::GiveGlimos06},
    {9, 5, MessageFlag::GiveGlimos07},   {9, 16, MessageFlag::GiveGlimos08},
    {9, 24, MessageFlag::GiveGlimos09},  {10, 3, MessageFlag::GiveGlimos10},
    {10, 11, MessageFlag::GiveGlimos11}, {10, 19, MessageFlag::GiveGlimos12},
};

// The first four levels share one flag, so they count as done together. No level here is also a
// boss, so the order of the lookups in BoardTutorialFlag hides no lesson.
constexpr FlaggedLevel kLessonLevels[] = {
    {0, 0, MessageFlag::FirstLessons},       {0, 1, MessageFlag::FirstLessons},
    {0, 2, MessageFlag::FirstLessons},       {0, 3, MessageFlag::FirstLessons},
    {0, 6, MessageFlag::SpecialBombsLesson}, {0, 10, MessageFlag::TimeBombLesson},
    {0, 13, MessageFlag::HintBombLesson},    {0, 16, MessageFlag::TutorialW01L17},
    {0, 18, MessageFlag::WinBombLesson},     {1, 1, MessageFlag::BotArrived},
    {1, 16, MessageFlag::TutorialW02L17},    {2, 0, MessageFlag::TutorialW03L01},
    {3, 1, MessageFlag::TutorialW04L02},     {4, 2, MessageFlag::TutorialW05L03},
    {5, 1, MessageFlag::TutorialW06L02},     {6, 0, MessageFlag::TutorialW07L01},
    {7, 0, MessageFlag::TutorialW08L01},     {8, 0, MessageFlag::TutorialW09L01},
    {9, 0, MessageFlag::TutorialW10L01},     {10, 0, MessageFlag::TutorialW11L01},
};

// The position is the world, so the order matters: world 0 has LevelWelcome and world 10
// LevelBigPlanet. If the count grew without a new entry here, the rest would be filled with 0,
// which is WorldWelcome.
constexpr int kLevelMapFlags[Const::WORLDS_COUNT_FOR_DATA_REF] = {
    MessageFlag::LevelWelcome,      MessageFlag::LevelTower,     MessageFlag::LevelCove,
    MessageFlag::LevelPark,         MessageFlag::LevelRocket,    MessageFlag::LevelSnail,
    MessageFlag::LevelBoilers,      MessageFlag::LevelStation,   MessageFlag::LevelSmallPlanet,
    MessageFlag::LevelMediumPlanet, MessageFlag::LevelBigPlanet,
};

// Works for any table whose rows have world and level. The array is taken by reference to keep its
// size, and the first match wins, so a second row for the same level would never be found.
template <class Row, std::size_t N>
const Row* Find(const Row (&table)[N], int world, int level) {
  const Row* row = std::ranges::find_if(
      table, [=](const Row& r) { return r.world == world && r.level == level; });
  return row == std::end(table) ? nullptr : row;
}

}  // namespace

namespace LevelCatalogue {

std::span<const BossLevel> BossLevels() { return kBossLevels; }
std::span<const StyleItemLevel> StyleItemLevels() { return kStyleItemLevels; }

const BossLevel* FindBoss(int world, int level) { return Find(kBossLevels, world, level); }

const StyleItemLevel* FindStyleItem(int world, int level) {
  return Find(kStyleItemLevels, world, level);
}

const FlaggedLevel* FindGlimos(int world, int level) { return Find(kGlimosLevels, world, level); }

// World 0, level 20 gives BossIntroW01L21, level 2 gives FirstLessons, and level 4 gives nothing,
// as it is in neither table.
std::optional<int> BoardTutorialFlag(int world, int level) {
  if (const BossLevel* boss = FindBoss(world, level)) return boss->introFlag;
  if (const FlaggedLevel* lesson = Find(kLessonLevels, world, level)) return lesson->flag;
  return std::nullopt;
}

// The world must be from 0 to WORLDS_COUNT_FOR_DATA_REF - 1, as the index is used as it comes.
int LevelMapFlag(int world) { return kLevelMapFlags[world]; }

}  // namespace LevelCatalogue
}  // namespace qv
