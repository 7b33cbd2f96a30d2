// What a frame costs before the graphics card sees it: time, draw calls and allocations.
#include "bench/figures.h"
#include "bench/frame_meter.h"
#include "bench/idle_screens.h"
#include "driver/board_play.h"

namespace qv {
namespace {

// Times are in milliseconds of this thread's processor time.
constexpr double kMeanTarget = 0.5;
constexpr double kWorstTarget = 8;
constexpr double kHugeMeanTarget = 4;
constexpr int kDrawCallTarget = 30;

constexpr int kRepeats = 5;
constexpr int kHugeSide = 30;
constexpr int kHugeLayers = 5;
constexpr int kHugeThrows = 24;
// Every so many cells along the huge board's diagonal, one is left free to throw at.
constexpr int kHugeStride = 5;
constexpr int kPlainLevel = 9;

using Costs = std::vector<FrameCost>;

struct Place {
  int world = 0;
  int level = 0;

  // Indices count from zero and names from one: world 2, level 12 is "3-13".
  std::string Name() const { return fmt::format("{}-{}", world + 1, level + 1); }
};

struct Record {
  int value = 0;
  Place place;

  // The member pointer lets one method serve both quads and draw calls. On a tie the earlier place
  // stays. `frames` must not be empty, since std::ranges::max needs at least one element.
  void Offer(const Costs& frames, int FrameCost::*field, Place where) {
    const int most = std::ranges::max(frames, {}, field).*field;
    if (most > value) *this = {most, where};
  }
};

void Open(Driver& driver, Place place) {
  BoardPlay::OpenLevel(driver, place.world, place.level, DifficultyCode::Hard);
}

// The game is the same each time, so the least that a frame took is what it costs undisturbed.
Costs Undisturbed(const std::function<Costs(Driver&)>& play) {
  Costs least;
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    // A new Driver for each repeat, so that nothing carries over from the last game.
    Driver driver;
    driver.StartAs(Profiles::Veteran);
    const Costs frames = play(driver);
    if (least.empty()) least = frames;
    // Frames are matched by their index, which means something only if each run has the same
    // number of them.
    if (frames.size() != least.size()) throw std::runtime_error("The game did not repeat itself");
    for (std::size_t i = 0; i < frames.size(); ++i) {
      // A frame that took 0.4, 0.3 and 0.9 ms counts as 0.3. Only the time is merged; the other
      // fields stay as the first run had them.
      least[i].milliseconds = std::min(least[i].milliseconds, frames[i].milliseconds);
    }
  }
  return least;
}

// Takes a copy because it erases the quiet frames, which would pull the mean down. Throwing when
// none are left also avoids a division by zero.
double MeanInFlight(Costs frames) {
  std::erase_if(frames, [](const FrameCost& frame) { return !frame.bombsInFlight; });
  if (frames.empty()) throw std::runtime_error("No bomb flew");
  double sum = 0;
  for (const FrameCost& frame : frames) sum += frame.milliseconds;
  return sum / static_cast<double>(frames.size());
}

double Worst(const Costs& frames) {
  return std::ranges::max(frames, {}, &FrameCost::milliseconds).milliseconds;
}

Level HugeLevel() {
  constexpr int kKinds[] = {TileCode::Book, TileCode::GeometricShape, TileCode::BullsEye};
  // Two more than the side each way, which leaves a ring of wall around cells 1 to 30.
  BoardMatrix board(kHugeSide + 2, kHugeSide + 2, {TileCode::Wall});
  for (int row = 1; row <= kHugeSide; ++row) {
    for (int col = 1; col <= kHugeSide; ++col) {
      CellStack& stack = board(row, col) = {TileCode::Floor};
      // Leaves bare floor at (5, 5), (10, 10) and so on up to (30, 30).
      if (row == col && row % kHugeStride == 0) continue;
      // Five tiles of one kind per cell. The kind depends on row + col, so cells that share an
      // edge always differ.
      stack.insert(stack.end(), kHugeLayers, kKinds[(row + col) % std::size(kKinds)]);
    }
  }
  return Level({Bomb(kHugeStride, BombTypeCode::Plain, 2 * kHugeThrows)}, std::move(board));
}

Costs PlayHugeBoard(Driver& driver) {
  // Has to come before Open, so that the level it opens is the huge one.
  Driver::profile().levelBuffer.Replace(0, kPlainLevel, HugeLevel());
  Open(driver, {0, kPlainLevel});
  return MeterFrames(driver, [&] {
    for (int i = 0; i < kHugeThrows; ++i) {
      // 30 / 5 - 1 is 5, so the throws cycle through cells 5, 10, 15, 20 and 25, all of them left
      // free by HugeLevel.
      const int cell = kHugeStride * (1 + i % (kHugeSide / kHugeStride - 1));
      BoardPlay::Launch(driver, BombTypeCode::Plain, kHugeStride, cell, cell);
      // Waits a fixed quarter of a second instead of for the landing, so that flights can overlap.
      driver.Wait(0.25f);
    }
    BoardPlay::WaitForLanding(driver);
  });
}

}  // namespace

void MeasureFrames() {
  Record quads, drawCalls;
  {
    // One Driver visits every level in turn, and the block ends its life before the timed runs
    // create theirs.
    Driver driver;
    driver.StartAs(Profiles::Veteran);
    for (Place place; place.world < Const::WORLDS_COUNT_FOR_DATA_REF; ++place.world) {
      for (place.level = 0; place.level < Const::LEVELS_COUNT[place.world]; ++place.level) {
        Open(driver, place);
        const Costs frames = MeterFrames(driver, [&] { driver.Frames(); });
        quads.Offer(frames, &FrameCost::quads, place);
        drawCalls.Offer(frames, &FrameCost::drawCalls, place);
      }
    }
  }
  // The board with the most quads at rest is the one played through for timing. The board with the
  // most draw calls may be another, so it is reported under its own name.
  const Place busiest = quads.place;
  const Costs played = Undisturbed([&](Driver& driver) {
    Open(driver, busiest);
    return MeterFrames(driver, [&] { BoardPlay::PlayToWin(driver); });
  });
  Record drawCallsInPlay;
  drawCallsInPlay.Offer(played, &FrameCost::drawCalls, busiest);

  PrintFigure(fmt::format("quads on the busiest board, {}", busiest.Name()), quads.value, {});
  PrintFigure("  mean frame, bombs in flight", MeanInFlight(played), kMeanTarget, "ms");
  PrintFigure("  worst frame, first tap to win", Worst(played), kWorstTarget, "ms");
  PrintFigure("  most draw calls, first tap to win", drawCallsInPlay.value, kDrawCallTarget);
  PrintFigure(fmt::format("most draw calls on any board at rest, {}", drawCalls.place.Name()),
              drawCalls.value, kDrawCallTarget);

  const Costs huge = Undisturbed(PlayHugeBoard);
  // The first frame shows the board before the throws have had time to clear anything.
  PrintFigure("quads on a 30 x 30 board of five layers", huge.front().quads, {});
  PrintFigure("  mean frame, bombs in flight", MeanInFlight(huge), kHugeMeanTarget, "ms");
  PrintFigure("  worst frame", Worst(huge), {}, "ms");
}

void MeasureAllocations() {
  for (const IdleScreen& screen : IdleScreens()) {
    // Made inside the loop so that no screen benefits from what an earlier one had already loaded.
    Driver driver;
    PrintFigure(fmt::format("allocations in 600 idle frames: {}", screen.name),
                CountIdleAllocations(driver, screen), 0);
  }
}

}  // namespace qv
