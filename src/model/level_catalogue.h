// The levels that are more than a puzzle: bosses, lessons, and those that pay a style item or
// Glimos. Worlds and levels count from 0.
#pragma once

#include <optional>
#include <span>

namespace qv {

struct BossLevel {
  int world, level;
  int introFlag, afterBossFlag;  // MessageFlags
};

struct StyleItemLevel {
  int world, level;
  int category, item;
};

struct FlaggedLevel {
  int world, level;
  int flag;  // a MessageFlag
};

namespace LevelCatalogue {

std::span<const BossLevel> BossLevels();
std::span<const StyleItemLevel> StyleItemLevels();

// Null when the level is not of that kind.
const BossLevel* FindBoss(int world, int level);
const StyleItemLevel* FindStyleItem(int world, int level);
const FlaggedLevel* FindGlimos(int world, int level);

// The flag that ends the tutorial on a level's board, for the levels that have one.
std::optional<int> BoardTutorialFlag(int world, int level);
// The flag that ends the introduction on a world's level map.
int LevelMapFlag(int world);

}  // namespace LevelCatalogue

// What a level still holds for the current player.
namespace Util {

// With `check`, a boss that has been beaten no longer counts.
bool IsBossLevel(int world, int level, bool check = true);
bool IsNoHintLevel(int world, int level);
bool IsTimedLevel(int world, int level);
bool IsWithGlimosRewardLevel(int world, int level);
bool IsWithStyleItemsLevel(int world, int level);
constexpr bool IsDistortionsHasDifferentColorsLevel(int /*world*/, int /*level*/) { return false; }

}  // namespace Util
}  // namespace qv
