/*
 * Lists the game's boards from the level catalogue and maps each BoardId to a JSON file in a given
 * folder. LoadBoard and SaveBoard go through ReadText and WriteText, and Start turns a loaded
 * level into a playable board.
 */
#include "workshop/shelf.h"

#include <fmt/core.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "model/const.h"
#include "model/level_catalogue.h"

namespace qv::workshop {
namespace {

std::string PathOf(const std::string& folder, BoardId id) {
  return fmt::format("{}/{}.json", folder, id.Name());
}

}  // namespace

// Adds 1 to both numbers, so world 0, level 20 after the boss is w01l21a. File names depend on
// this format.
std::string BoardId::Name() const {
  return fmt::format("w{:02}l{:02}{}", world + 1, level + 1, afterBoss ? "a" : "");
}

std::vector<BoardId> AllBoards() {
  std::vector<BoardId> boards;
  for (int world = 0; world < std::ssize(Const::LEVELS_COUNT); ++world) {
    for (int level = 0; level < Const::LEVELS_COUNT[world]; ++level) {
      boards.push_back({world, level});
      // Such a level has two files: the board with the boss, and the one after it.
      if (LevelCatalogue::FindBoss(world, level)) boards.push_back({world, level, true});
    }
  }
  return boards;
}

std::string ReadText(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteText(const std::string& path, const std::string& text) {
  // Opening the stream discards the old contents. Flushing within the test brings a failed write
  // to light here; in the destructor it would go unnoticed.
  if (!(std::ofstream(path) << text << std::flush))
    throw std::runtime_error("cannot write " + path);
}

Level LoadBoard(const std::string& folder, BoardId id) {
  Level level;
  if (!level.CreateFromJSON(ReadText(PathOf(folder, id)))) {
    throw std::runtime_error(PathOf(folder, id) + " is no level");
  }
  return level;
}

void SaveBoard(const std::string& folder, BoardId id, const Level& level) {
  WriteText(PathOf(folder, id), level.SaveToString());
}

// afterBoss is not passed on: it selects the file, and the loaded level already holds the right
// board.
StartingBoard Start(const Level& level, BoardId id, int difficulty, int hintBombs) {
  return MakeStartingBoard(level, {.world = id.world,
                                   .level = id.level,
                                   .difficulty = difficulty,
                                   .activeHintBombs = hintBombs});
}

}  // namespace qv::workshop
