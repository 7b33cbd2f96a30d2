/*
 * Checks time zone offsets around a change to summer time, and the bounds and repeatability of the
 * random numbers.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "platform/clock.h"
#include "platform/random.h"

namespace qv {
namespace {

constexpr std::int64_t kSummerTimeBegins = 1711846800;  // 2024-03-31 01:00 UTC, in Europe

TEST(ClockTest, FollowsTheZoneItIsGivenAndRestoresTheMachines) {
  const int machineOffset = Clock().UtcOffset(kSummerTimeBegins);
  {
    Clock clock;
    clock.SetTimeZone("Europe/Bucharest");
    EXPECT_EQ(clock.UtcOffset(kSummerTimeBegins - 1), 2 * 3600);
    EXPECT_EQ(clock.UtcOffset(kSummerTimeBegins), 3 * 3600);
    // A POSIX zone counts hours west of Greenwich as positive, so 3:17 gives an offset of -11820
    // seconds.
    clock.SetTimeZone("XXX3:17");
    EXPECT_EQ(clock.UtcOffset(kSummerTimeBegins), -(3 * 3600 + 17 * 60));
  }
  EXPECT_EQ(Clock().UtcOffset(kSummerTimeBegins), machineOffset);
}

TEST(RandomTest, CoversItsRangeAndRepeatsForASeed) {
  Random random(7);
  // The width of this range does not fit in an int, so the calculation must not overflow.
  const int first = Random::Range(INT_MIN, INT_MAX);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    seen.insert(Random::Range(-2, 2));
    EXPECT_NEAR(Random::Range(1.0f, 2.0f), 1.5f, 0.5f);
  }
  // The upper bound of an integer range is left out, so 2 never appears; an empty range gives its
  // own bound.
  EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::Seed(7);
  EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), first);
}

}  // namespace
}  // namespace qv
