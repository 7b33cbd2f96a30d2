/*
 * Builds hints, racks and levels in memory, and decides on which difficulties a scripted move or
 * change applies. A Level made from parts gets its content through LevelOverload, which takes rows
 * and cols from the board so that the three agree. The Util functions turn a level into the racks
 * of a played board, and its number into a file path.
 */
#include "model/level.h"

#include <fmt/core.h>

namespace qv {
namespace {

// Only a flag of exactly 1 counts, and a difficulty other than these three matches nothing.
bool IsSetFor(int difficulty, int easy, int normal, int hard) {
  return (difficulty == DifficultyCode::Easy && easy == 1) ||
         (difficulty == DifficultyCode::Normal && normal == 1) ||
         (difficulty == DifficultyCode::Hard && hard == 1);
}

}  // namespace

Hint::Hint(int bombType, int bombStrength, int row, int col, int height) {
  // Rows count downwards and y upwards: with height 10, row 3 and column 4 give the position (4,
  // 7).
  InitValues(bombType, bombStrength, row, col, static_cast<float>(col),
             static_cast<float>(height - row), 0, 0, 0);
}

void Hint::InitValues(int bombType, int bombStrength, int row, int col, float positionX,
                      float positionY, int autoEasy, int autoNormal, int autoHard) {
  this->bombType = bombType;
  this->bombStrength = BombTypeCode::IsModifier(bombType) ? 1 : bombStrength;
  this->row = row;
  this->col = col;
  this->positionX = positionX;
  this->positionY = positionY;
  this->autoEasy = autoEasy;
  this->autoNormal = autoNormal;
  this->autoHard = autoHard;
}

bool Hint::IsAutomaticOn(int difficulty) const {
  return IsSetFor(difficulty, autoEasy, autoNormal, autoHard);
}

bool AutoObject::AppliesOn(int difficulty) const {
  return IsSetFor(difficulty, autoObjectForEasy, autoObjectForNormal, autoObjectForHard);
}

Level::Level(std::vector<Bomb> bombs, BoardMatrix board, std::vector<SolutionPair> solution) {
  LevelOverload(std::move(bombs), std::move(board), std::move(solution), {}, {});
}

void Level::LevelOverload(std::vector<Bomb> bombs, BoardMatrix board,
                          std::vector<SolutionPair> solution, std::vector<Hint> hints,
                          std::vector<AutoObject> autoObjects) {
  // The time limit, the leaderboard id and the panel positions keep their values.
  this->bombs = std::move(bombs);
  this->solution = std::move(solution);
  this->hints = std::move(hints);
  this->autoObjects = std::move(autoObjects);
  board_ = std::move(board);
  // Read from board_, since the parameter has been moved from.
  rows = board_.rows();
  cols = board_.cols();
}

namespace Util {

std::vector<Bomb> CopyBombArrayInit(const Level& level, const SpecialStocks& stocks) {
  // A copy, so that spending supplies leaves the level's own racks as they were.
  std::vector<Bomb> racks = CopyBombArray(level.bombs);
  racks.emplace_back(1, BombTypeCode::Undo, stocks.undo);
  racks.emplace_back(1, BombTypeCode::Time, stocks.time);
  racks.emplace_back(1, BombTypeCode::Hint, stocks.hint);
  racks.emplace_back(1, BombTypeCode::Win, stocks.win);
  racks.emplace_back(1, BombTypeCode::SurpriseEgg, stocks.surpriseEgg);
  return racks;
}

std::string GetFilenameBundle(int world1, int level1, std::string_view extra) {
  // World 1, level 21 and "a" give Assets/Levels/Json/w01l21a.json.
  return fmt::format("Assets/Levels/Json/w{:02}l{:02}{}.json", world1, level1, extra);
}

}  // namespace Util
}  // namespace qv
