// Loads levels from the bundle and keeps them, so that each file is read once. A boss that has been
// beaten is played on another board, from a file of its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/singleton.h"

namespace qv {

class Level;

namespace Util {

// One level that the buffer holds, named as its file is: world and level count from 1, and `extra`
// is "a" for the board of a beaten boss.
struct LevelBufferLevel {
  int world = 0;
  int level = 0;
  std::string extra;
  std::unique_ptr<Level> levelObj;
};

}  // namespace Util

// Owned by GameVariables. Worlds and levels count from 0.
class LevelBuffer : public Singleton<LevelBuffer> {
 public:
  LevelBuffer();
  ~LevelBuffer();

  // An empty level when the file is missing or unsound; the next call then tries it again.
  const Level& Get(int world, int level, bool bossBeaten);

  // From now on `replacement` is played there, whether or not a boss has been beaten.
  void Replace(int world, int level, const Level& replacement);
  // Goes back to the level's own file.
  void Restore(int world, int level);

 private:
  Level& Entry(int world, int level, bool bossBeaten);

  // Entries are never erased, so a reference stays good for as long as the buffer lives.
  std::map<std::tuple<int, int, bool>, Util::LevelBufferLevel> levels_;
};

namespace Util {

// The level to play. When it cannot be loaded, a toast says so and the level is not IsPlayable().
const Level& GetLevelObject(int world, int level);

}  // namespace Util
}  // namespace qv
