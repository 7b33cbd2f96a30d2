#include "driver/monkey.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, BreaksNothing) {
  const MonkeyReport report = RunMonkey(GetParam(), 12'000);
  EXPECT_THAT(report.faults, testing::IsEmpty());
  EXPECT_THAT(report.scenes, testing::Contains("Board"));
}

// A fresh, a mid-game and a finished profile, each by touch and by mouse.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(0, 6));

}  // namespace
}  // namespace qv
