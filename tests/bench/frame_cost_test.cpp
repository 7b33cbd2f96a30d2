#include "bench/allocations.h"
#include "bench/frame_meter.h"
#include "bench/idle_screens.h"
#include "driver/board_play.h"
#include "game_test.h"

namespace qv {
namespace {

using FrameCostTest = GameTest;

// A clip allocates when it first plays, which costs the title a few in its 600 frames.
TEST(IdleFrameTest, NoScreenAllocatesFrameAfterFrame) {
  for (const IdleScreen& screen : IdleScreens()) {
    const std::int64_t before = AllocationsSoFar();
    Driver driver;
    EXPECT_LT(CountIdleAllocations(driver, screen), 10) << screen.name;
    ASSERT_GT(AllocationsSoFar(), before) << "not even building the game was counted";
  }
}

TEST_F(FrameCostTest, ABoardIsPlayedWithinThirtyDrawCalls) {
  StartAs(Profiles::Veteran);
  constexpr int kWorld = Const::WORLDS_COUNT_FOR_DATA_REF - 1;
  BoardPlay::OpenLevel(*this, kWorld, Const::LEVELS_COUNT[kWorld] - 2, DifficultyCode::Hard);
  const auto frames = MeterFrames(*this, [&] { BoardPlay::PlayToWin(*this); });
  ASSERT_FALSE(frames.empty());
  EXPECT_LE(std::ranges::max(frames, {}, &FrameCost::drawCalls).drawCalls, 30);
}

}  // namespace
}  // namespace qv
