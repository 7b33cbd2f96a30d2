// One level as its file holds it: the board, the racks, the scripted moves and the changes that
// make it easier or harder. The fields carry the names of the file's keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/board_matrix.h"
#include "model/bomb_codes.h"
#include "model/progress_codes.h"

namespace qv {

// The content of one rack.
struct Bomb {
  int supply = 0;
  int bombtype = BombTypeCode::Plain;
  int strength = 1;

  Bomb() = default;
  Bomb(int strength, int type, int supply) : supply(supply), bombtype(type), strength(strength) {}

  int getStrength() const { return strength; }
  int getType() const { return bombtype; }
  int getSupply() const { return supply; }
  void setSupply(int value) { supply = value; }
  bool operator==(const Bomb&) const = default;
};

// One move of the level's solution. Where its auto flag is 1 it is played before the player starts.
struct Hint {
  int bombType = BombTypeCode::Plain;
  int bombStrength = 1;
  int row = 0;
  int col = 0;
  float positionX = 0;
  float positionY = 0;
  int autoEasy = 0;
  int autoNormal = 0;
  int autoHard = 0;

  Hint() = default;
  Hint(int bombType, int bombStrength, int row, int col, int height);

  void InitValues(int bombType, int bombStrength, int row, int col, float positionX,
                  float positionY, int autoEasy, int autoNormal, int autoHard);
  bool IsAutomaticOn(int difficulty) const;
  bool operator==(const Hint&) const = default;
};

// The editor's names for a rack and a cell.
struct SolutionPair {
  std::string bomb;
  std::string position;

  bool operator==(const SolutionPair&) const = default;
};

namespace AutoObjectCode {
inline constexpr int After = 555;
inline constexpr int Before = 556;
inline constexpr int Remove = 557;
}  // namespace AutoObjectCode

// A change to one layer of one cell, made before or after the automatic moves.
struct AutoObject {
  int autoObjectBeforeOrAfter = AutoObjectCode::Before;
  int autoObjectType = AutoObjectCode::Remove;  // or the TileCode to put there
  int autoObjectRow = 0;
  int autoObjectCol = 0;
  int autoObjectZ = 0;
  int autoObjectForEasy = 0;
  int autoObjectForNormal = 0;
  int autoObjectForHard = 0;

  bool AppliesOn(int difficulty) const;
  bool operator==(const AutoObject&) const = default;
};

struct PanelPosition {
  float x = 0, y = 0, z = 0;

  bool operator==(const PanelPosition&) const = default;
};

class Level {
 public:
  // Rows or columns, the ring of walls included.
  static constexpr int kMaxSize = 32;

  int rows = 0;
  int cols = 0;
  std::vector<Bomb> bombs;
  std::vector<SolutionPair> solution;
  std::vector<Hint> hints;
  std::vector<AutoObject> autoObjects;
  std::string leaderboardId;  // kept as the file has it; there are no leaderboards
  float limitedTimeValue = 0;
  PanelPosition positionSolution, positionCellValues, positionInputStrings;

  Level() = default;
  Level(std::vector<Bomb> bombs, BoardMatrix board, std::vector<SolutionPair> solution = {});

  void LevelOverload(std::vector<Bomb> bombs, BoardMatrix board, std::vector<SolutionPair> solution,
                     std::vector<Hint> hints, std::vector<AutoObject> autoObjects);

  // False for the empty level that a failed load leaves.
  bool IsPlayable() const { return board_.Contains(0, 0); }
  const BoardMatrix& GetBoard() const { return board_; }
  const std::vector<Bomb>& GetSupplies() const { return bombs; }
  // Loaded levels have no creator; the field is not in the file.
  int getCreator() const { return creator_; }
  bool hasCreator() const { return creator_ > 0; }
  // No level has a leaderboard, whatever its file says.
  bool hasLeaderboard() const { return false; }
  bool hasLimitedTime() const { return limitedTimeValue > 0; }
  // The countdown with the bonus of what the mascot wears.
  float getLimitedTimeValue() const;

  std::string SaveToString() const;
  // False, with the reason in the log and this level unchanged, when the text is no sound level.
  bool CreateFromJSON(std::string_view text);

  bool operator==(const Level&) const = default;

 private:
  BoardMatrix board_;
  int creator_ = 0;
};

namespace Util {

// Racks and solution pairs of their own, for a level that the parse's records must not reach.
inline std::vector<Bomb> CopyBombArray(const std::vector<Bomb>& bombs) { return bombs; }
inline std::vector<SolutionPair> CopySolutionArray(const std::vector<SolutionPair>& pairs) {
  return pairs;
}

// The racks of a board: the level's own, then undo, time, hint, win and the surprise egg.
std::vector<Bomb> CopyBombArrayInit(const Level& level, const SpecialStocks& stocks);

// The path of a level in the bundle. Here alone world and level count from 1.
std::string GetFilenameBundle(int world1, int level1, std::string_view extra = "");

}  // namespace Util
}  // namespace qv
