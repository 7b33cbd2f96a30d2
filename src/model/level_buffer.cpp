/*
 * Hands out levels by world, level and board variant, reading a file when its entry is first
 * needed. Get finds or makes the entry and loads it while it is not playable, so an empty level
 * doubles as the mark for "not loaded". The Util functions choose the variant from the live
 * profile and then go through Get.
 */
#include "model/level_buffer.h"

#include <string>

#include "engine/assets.h"
#include "engine/localization.h"
#include "model/game_variables.h"
#include "model/level.h"
#include "model/level_catalogue.h"
#include "model/user_controller.h"
#include "platform/bundle.h"
#include "platform/log.h"

namespace qv {
namespace {

// Long enough to read the whole sentence.
constexpr float kDamagedLevelSeconds = 4;

// Unsound text makes CreateFromJSON return false, and a FatalError is caught here; either way the
// level stays as it was.
void Load(Level& level, const std::string& path) {
  try {
    level.CreateFromJSON(Assets::instance->bundle().Require(path));
  } catch (const FatalError& error) {
    // One lost level is no reason to end the game.
    Log(LogLevel::Error, error.what());
  }
}

const Level& CurrentVariant(int world, int level) {
  // An ordinary level that has been won keeps its one board.
  const bool bossBeaten =
      LevelCatalogue::FindBoss(world, level) && GameVariables::instance->IsLevelWon(world, level);
  return LevelBuffer::instance->Get(world, level, bossBeaten);
}

}  // namespace

LevelBuffer::LevelBuffer() = default;
LevelBuffer::~LevelBuffer() = default;

Level& LevelBuffer::Entry(int world, int level, bool bossBeaten) {
  Util::LevelBufferLevel& entry = levels_[{world, level, bossBeaten}];
  // A new map entry has a null levelObj. World 0, level 20 with the boss beaten is named 1, 21,
  // "a".
  if (!entry.levelObj)
    entry = {world + 1, level + 1, bossBeaten ? "a" : "", std::make_unique<Level>()};
  return *entry.levelObj;
}

const Level& LevelBuffer::Get(int world, int level, bool bossBeaten) {
  Level& loaded = Entry(world, level, bossBeaten);
  if (!loaded.IsPlayable()) {
    const Util::LevelBufferLevel& entry = levels_.at({world, level, bossBeaten});
    Load(loaded, Util::GetFilenameBundle(entry.world, entry.level, entry.extra));
  }
  return loaded;
}

void LevelBuffer::Replace(int world, int level, const Level& replacement) {
  // Assigns into the existing objects, so references handed out earlier show the replacement too.
  for (const bool bossBeaten : {false, true}) Entry(world, level, bossBeaten) = replacement;
}

// The empty level makes the next Get read the file again.
void LevelBuffer::Restore(int world, int level) { Replace(world, level, Level()); }

namespace Util {

const Level& GetLevelObject(int world, int level) {
  const Level& loaded = CurrentVariant(world, level);
  if (!loaded.IsPlayable()) {
    const std::string number = std::to_string(level + 1);
    UserController::ShowMessage(Replace(Localize("Msg.LevelDamaged"), "{%Level%}", number),
                                ToastMode::Error, kDamagedLevelSeconds);
  }
  return loaded;
}

bool IsTimedLevel(int world, int level) { return CurrentVariant(world, level).hasLimitedTime(); }

// Every level that loads has a list of hints, if only an empty one.
bool IsNoHintLevel(int world, int level) {
  // World 0 answers false without loading anything.
  return world > 0 && !CurrentVariant(world, level).IsPlayable();
}

}  // namespace Util
}  // namespace qv
