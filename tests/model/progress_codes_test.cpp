/*
 * Checks that a world, a level and a difficulty packed into one decimal number come out of it
 * unchanged.
 */
#include <gtest/gtest.h>

#include "model/progress_codes.h"

namespace qv {
namespace {

TEST(LevelChoice, EncodesAsOneNumberAndDecodesBack) {
  const struct {
    LevelChoice choice;
    // The last two digits are the level and the two before them the world, so 200305 is level 5 of
    // world 3, and 99 is the highest level that fits.
    int code;
  } cases[] = {
      {{0, 0, DifficultyCode::Easy}, 100000},   {{3, 5, DifficultyCode::Normal}, 200305},
      {{10, 29, DifficultyCode::Hard}, 301029}, {{9, 0, DifficultyCode::Hard}, 300900},
      {{0, 99, DifficultyCode::Easy}, 100099},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(c.choice.Encode(), c.code);
    const LevelChoice back = LevelChoice::Decode(c.code);
    EXPECT_EQ(back.world, c.choice.world);
    EXPECT_EQ(back.level, c.choice.level);
    EXPECT_EQ(back.difficulty, c.choice.difficulty);
  }
}

}  // namespace
}  // namespace qv
