// What the report counts as a solution in mirrored pairs.
#include <gtest/gtest.h>

#include "workshop/report.h"

namespace qv::workshop {
namespace {

constexpr int kCols = 7;  // the middle column is 3

qv::Hint Move(int type, int strength, int row, int col) { return {type, strength, row, col, 9}; }

TEST(MirroredPairs, NeedHalfTheThrowsAnsweredAcrossTheMiddle) {
  using namespace BombTypeCode;
  const qv::Hint left = Move(Red, 2, 4, 1), right = Move(Red, 2, 4, 5);
  const struct {
    const char* what;
    std::vector<qv::Hint> moves;
    bool mirrored;
  } cases[] = {
      {"a pair", {left, right}, true},
      {"a pair in swapped colours", {left, Move(Blue, 2, 4, 5)}, true},
      {"a pair and two throws on the middle",
       {left, right, Move(Plain, 1, 2, 3), Move(Red, 3, 5, 3)},
       true},
      {"a pair and three other throws",
       {left, right, Move(Plain, 1, 2, 3), Move(Red, 3, 5, 3), Move(Green, 1, 6, 2)},
       false},
      {"a strength apart", {left, Move(Red, 3, 4, 5)}, false},
      {"a row apart", {left, Move(Red, 2, 5, 5)}, false},
      {"turned rather than mirrored", {Move(Red, 2, 2, 1), Move(Red, 2, 6, 5)}, false},
      {"the same cell twice on the middle", {Move(Red, 2, 4, 3), Move(Red, 2, 4, 3)}, false},
      // A modifier is part of its throw and is not counted on its own.
      {"an armed pair", {Move(Double, 1, 4, 1), left, Move(Double, 1, 4, 5), right}, true},
      {"no throws", {}, false},
  };
  for (const auto& [what, moves, mirrored] : cases)
    EXPECT_EQ(ComesInMirroredPairs(moves, kCols), mirrored) << what;
}

}  // namespace
}  // namespace qv::workshop
