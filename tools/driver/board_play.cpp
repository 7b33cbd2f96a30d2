/*
 * Plays levels through the taps of a Driver and reads the live Play to decide what to tap and when
 * to go on. Throw is Launch followed by WaitForLanding, and PlayToWin repeats it for each hint. A
 * level must be open first, since Current() goes through the board controller's instance. Timeouts
 * and failed solutions surface as exceptions.
 */
#include "driver/board_play.h"

#include "board/pieces/dropped_item_controller.h"
#include "engine/screen.h"
#include "model/explosion.h"

namespace qv::BoardPlay {
namespace {

// Long enough for a drop to appear, or for the strip to make room for its rack.
constexpr float kSettling = 0.35f;

// found is overwritten for each rack looked at, and is the right one only because isLoaded returns
// at the match. If none turns up within 2 s, WaitUntil throws, so the last rack tried is never
// returned by mistake.
AmmoRackController& LoadedRack(Driver& driver, int bombType, int strength) {
  AmmoRackController* found = nullptr;
  const auto isLoaded = [&] {
    for (const Racks& pair : Current().racks.ammoRackControllers()) {
      found = pair.ammoRack;
      if (found->type == bombType && found->strength == strength && found->supply > 0) return true;
    }
    return false;
  };
  driver.WaitUntil(isLoaded, fmt::format("a bomb {} of strength {}", bombType, strength), 2);
  return *found;
}

bool IsItemOn(Coords cell) {
  return std::ranges::any_of(Current().pickups.droppedItemsOverall(), [&](const auto* item) {
    // Compares positions in world units: an item 0.4 from the cell's centre counts as on it, one
    // at 0.5 does not.
    return Length(item->object().WorldPosition() - Current().tiles.WorldPosition(cell)) < 0.5f;
  });
}

[[noreturn]] void FailSolution(std::string_view how) {
  // World and level are printed counting from 1, so world 0, level 2 appears as 1-3.
  throw std::runtime_error(fmt::format("The solution of level {}-{} on difficulty {} {}",
                                       Current().world + 1, Current().level + 1,
                                       Current().difficulty, how));
}

}  // namespace

void OpenLevel(Driver& driver, int world, int level, int difficulty) {
  Profile& profile = Driver::profile();
  // The choice is stored before the scene change, so that it is in place when the board is built.
  profile.selectedWorld = world;
  profile.selectedLevel = level;
  profile.selectedDifficulty = difficulty;
  driver.GoTo(SceneName::Board);
}

void TapRack(Driver& driver, int bombType, int strength) {
  driver.Tap(LoadedRack(driver, bombType, strength).getBombButton());
}

Vec2 PointOfCell(int row, int col) {
  return Screen::FromWorld().Point(Current().tiles.WorldPosition({row, col}));
}

void TapCell(Driver& driver, int row, int col) { driver.TapAt(PointOfCell(row, col)); }

void Launch(Driver& driver, int bombType, int strength, int row, int col) {
  // With a drop on the cell, the first tap goes to the drop and the one at the end launches the
  // bomb.
  if (IsItemOn({row, col})) {
    driver.Wait(kSettling);
    TapCell(driver, row, col);
    driver.Wait(kSettling);
  }
  // LoadedRack is asked even when the right rack is already selected, so this also waits until
  // that rack has a bomb to give.
  if (Current().racks.selected() != &LoadedRack(driver, bombType, strength)) {
    TapRack(driver, bombType, strength);
  }
  TapCell(driver, row, col);
}

void WaitForLanding(Driver& driver) {
  driver.WaitUntil([] { return !BoardController::instance->HasBombsInFlight(); }, "the landing");
}

void Throw(Driver& driver, int bombType, int strength, int row, int col) {
  Launch(driver, bombType, strength, row, col);
  WaitForLanding(driver);
}

void PlayToWin(Driver& driver) {
  // Loops over a copy, so that changes to the hints during play cannot disturb the iteration.
  for (const Hint& move : std::vector(Current().hintBombs.hints)) {
    if (Current().outcome.isOver()) FailSolution("ends before its last move");
    Throw(driver, move.bombType, move.bombStrength, move.row, move.col);
  }
  // Running out of moves is not enough: the board must also be free of obstacles.
  if (Util::CountBoardObstacles(Current().tiles.boardMatrix()) > 0)
    FailSolution("leaves obstacles");
}

}  // namespace qv::BoardPlay
