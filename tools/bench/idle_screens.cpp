/*
 * Opens screens on which nothing is being played and counts the allocations made while they stand
 * idle. Each table entry pairs a name with a function that takes a started Driver to its screen.
 * CountIdleAllocations lets the screen settle, then meters it.
 */
#include "bench/idle_screens.h"

#include "bench/frame_meter.h"
#include "driver/board_play.h"

namespace qv {
namespace {

constexpr float kSettlingSeconds = 10;
constexpr float kCountedSeconds = 10;
constexpr int kTimedLevel = 10;

const Hint& FirstMove() { return BoardPlay::Current().hintBombs.hints.front(); }

void OpenBoard(Driver& driver) { BoardPlay::OpenLevel(driver, 2, 12, DifficultyCode::Hard); }

void SelectRack(Driver& driver) {
  OpenBoard(driver);
  BoardPlay::TapRack(driver, FirstMove().bombType, FirstMove().bombStrength);
}

void StartCountdown(Driver& driver) {
  // Has to outlast the 10 seconds of settling and the 10 that are counted, or the countdown would
  // end during the measurement.
  constexpr float kLongEnough = 60;
  Level level = Util::GetLevelObject(0, kTimedLevel);
  level.limitedTimeValue = kLongEnough;
  // Changes the profile's level before it is opened, so that the board starts with the longer
  // limit.
  Driver::profile().levelBuffer.Replace(0, kTimedLevel, level);
  BoardPlay::OpenLevel(driver, 0, kTimedLevel, DifficultyCode::Hard);
  const Hint move = FirstMove();
  BoardPlay::Throw(driver, move.bombType, move.bombStrength, move.row, move.col);
  // The text is captured after the throw; once it differs, the countdown is running.
  driver.WaitUntil(
      [&, before = driver.TextOf("TimerText")] { return driver.TextOf("TimerText") != before; },
      "the countdown");
}

constexpr IdleScreen kScreens[] = {
    {"title", [](Driver&) {}},
    {"world map", [](Driver& driver) { driver.GoTo(SceneName::World); }},
    {"level map", [](Driver& driver) { driver.GoTo(SceneName::Level); }},
    {"board", OpenBoard},
    {"board, a rack selected", SelectRack},
    {"board, a countdown running", StartCountdown},
    {"shop", [](Driver& driver) { driver.GoTo(SceneName::Shop); }},
    {"market", [](Driver& driver) { driver.GoTo(SceneName::Developer); }},
};

}  // namespace

std::span<const IdleScreen> IdleScreens() { return kScreens; }

int CountIdleAllocations(Driver& driver, const IdleScreen& screen) {
  driver.StartAs(Profiles::Veteran);
  screen.open(driver);
  // Drawn too, so that the glyphs are known and the lists have grown to their size.
  MeterFrames(driver, [&] { driver.Wait(kSettlingSeconds); });
  int allocations = 0;
  // A second, separate metering, so allocations made while settling are not in the sum.
  for (const FrameCost& frame : MeterFrames(driver, [&] { driver.Wait(kCountedSeconds); })) {
    allocations += frame.allocations;
  }
  return allocations;
}

}  // namespace qv
