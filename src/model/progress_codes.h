// How far the player has come: the difficulties, and the status of a level and of a world.
// The values are stored in the save game.
#pragma once

#include <array>

namespace qv {

namespace DifficultyCode {
inline constexpr int Easy = 10;
inline constexpr int Normal = 20;
inline constexpr int Hard = 30;

inline constexpr std::array<int, 3> All{Easy, Normal, Hard};

constexpr bool Exists(int code) { return code == Easy || code == Normal || code == Hard; }

constexpr const char* NameKey(int difficulty) {
  return difficulty == Hard     ? "__Sys.DiffHard"
         : difficulty == Normal ? "__Sys.DiffNormal"
                                : "__Sys.DiffEasy";
}
}  // namespace DifficultyCode

// A level and its difficulty as one number, difficulty × 10000 + world × 100 + level: the form in
// which the level before a jump to a quest's level is remembered.
struct LevelChoice {
  int world = 0, level = 0, difficulty = DifficultyCode::Easy;

  constexpr int Encode() const { return difficulty * 10000 + world * 100 + level; }
  static constexpr LevelChoice Decode(int code) {
    return {code % 10000 / 100, code % 100, code / 10000};
  }

  bool operator==(const LevelChoice&) const = default;
};

namespace LevelStatus {
inline constexpr int Locked = 0;
inline constexpr int Open = 1;
inline constexpr int WonEasy = 4;
inline constexpr int WonNormal = 6;
inline constexpr int WonHard = 2;

constexpr int Stars(int status) {
  return status == WonHard ? 3 : status == WonNormal ? 2 : status == WonEasy ? 1 : 0;
}
constexpr bool IsWon(int status) { return Stars(status) > 0; }
constexpr int WonOn(int difficulty) {
  return difficulty == DifficultyCode::Hard     ? WonHard
         : difficulty == DifficultyCode::Normal ? WonNormal
                                                : WonEasy;
}
// A better result is never lowered.
constexpr int AfterWin(int status, int difficulty) {
  return Stars(WonOn(difficulty)) > Stars(status) ? WonOn(difficulty) : status;
}
}  // namespace LevelStatus

namespace WorldStatus {
inline constexpr int Locked = 0;
inline constexpr int Open = 1;
inline constexpr int Complete = 2;
}  // namespace WorldStatus

}  // namespace qv
