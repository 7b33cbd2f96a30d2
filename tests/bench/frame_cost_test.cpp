/*
 * Holds the game to two costs: no allocation from frame to frame on the idle screens, and at most
 * thirty draw calls in the dearest frame of a board played to its win.
 */
#include "bench/allocations.h"
#include "bench/frame_meter.h"
#include "bench/idle_screens.h"
#include "driver/board_play.h"
#include "game_test.h"

namespace qv {
namespace {

using FrameCostTest = GameTest;

// Not even a clip's first play: its animator has the room for it from the start.
TEST(IdleFrameTest, NoScreenAllocatesFrameAfterFrame) {
  for (const IdleScreen& screen : IdleScreens()) {
    // Taken before the driver is built, so the last check proves that the counter runs; a dead one
    // would also report 0.
    const std::int64_t before = AllocationsSoFar();
    Driver driver;
    EXPECT_EQ(CountIdleAllocations(driver, screen), 0) << screen.name;
    ASSERT_GT(AllocationsSoFar(), before) << "not even building the game was counted";
  }
}

TEST_F(FrameCostTest, ABoardIsPlayedWithinThirtyDrawCalls) {
  StartAs(Profiles::Veteran);
  constexpr int kWorld = Const::WORLDS_COUNT_FOR_DATA_REF - 1;
  BoardPlay::OpenLevel(*this, kWorld, Const::LEVELS_COUNT[kWorld] - 2, DifficultyCode::Hard);
  const auto frames = MeterFrames(*this, [&] { BoardPlay::PlayToWin(*this); });
  // The maximum of an empty range is undefined, so that case is ruled out first.
  ASSERT_FALSE(frames.empty());
  EXPECT_LE(std::ranges::max(frames, {}, &FrameCost::drawCalls).drawCalls, 30);
}

}  // namespace
}  // namespace qv
