/*
 * Checks how a cell's text becomes a stack of tile codes and back, and how named solutions become
 * a level's racks. The first tests use small hand-made input, and the last runs the same kind of
 * checks over the JSON levels on disk.
 */
#include "editor/level_draft.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "editor/name_tables.h"
#include "platform/files.h"

namespace qv {
namespace {

using namespace TileCode;
using namespace LevelDraft;

TEST(LevelDraft, ReadsACellsTextForgivingly) {
  // Case is ignored, unknown names are dropped, and a stack that names no ground gets Floor
  // beneath it. Text that yields nothing at all gives a lone Wall. In the last row the second
  // ground, W, and BOMB_RED are dropped too, which leaves Floor and DecoPark.
  const std::pair<const char*, CellStack> cases[] = {
      {"", {Wall}},
      {"nonsense", {Wall}},
      {"c,barrel,Snail_Blue", {Floor, Barrel, 5233}},
      {"BOX,nonsense", {Floor, Box}},
      {"W,SHAPE_VIOLET", {Wall, VioletGeometricShape}},
      {"C,W,BOMB_RED,DECO_PARK", {Floor, DecoPark}}};
  for (const auto& [text, stack] : cases) EXPECT_EQ(GetValuesAsIntList(text), stack) << text;
}

TEST(LevelDraft, EveryObstacleInEveryColourHasANameOfItsOwn) {
  for (int kind = Barrel; kind <= Station; ++kind) {
    if (!IsKind(kind)) continue;
    for (const int color : Colors) {
      const CellStack stack{Floor, kind, Colored(kind, color)};
      EXPECT_EQ(GetValuesAsIntList(CellText(stack)), stack) << CellText(stack);
    }
  }
  EXPECT_EQ(RackNames().size(), 53u);
}

TEST(LevelDraft, RacksStandInAFixedOrderWhateverTheSolutions) {
  // Solutions are counted by rack name, so the two for R3 make one red rack with a count of 2. Red
  // comes out before blue and double although BD was given first.
  EXPECT_THAT(RacksOf({{"BD", ""}, {"R3", "A 1"}, {"B1", ""}, {"R3", "B 2"}}),
              testing::ElementsAre(Bomb(3, BombTypeCode::Red, 2), Bomb(1, BombTypeCode::Blue, 1),
                                   Bomb(1, BombTypeCode::Double, 1)));
  const std::vector<SolutionCount> counts = InitCountSolutions();
  ASSERT_EQ(counts.size(), 53u);
  EXPECT_EQ(counts.front().rack->name, "W1");
  EXPECT_EQ(counts[8].rack->name, "R1");
  EXPECT_EQ(counts.back().rack->name, "BA");
  EXPECT_TRUE(
      std::ranges::all_of(counts, [](const SolutionCount& each) { return each.count == 0; }));
}

TEST(LevelDraft, EveryShippedLevelKeepsItsBoardAndItsRacks) {
  int levels = 0;
  for (const auto& file : std::filesystem::directory_iterator(QV_SOURCE_DIR "/assets/levels")) {
    SCOPED_TRACE(file.path());
    Level level;
    ASSERT_TRUE(level.CreateFromJSON(*ReadFile(file.path())));
    EXPECT_EQ(Spellable(level.GetBoard()), level.GetBoard());
    EXPECT_EQ(FindPlacementFault(level.GetBoard()), std::nullopt);
    EXPECT_THAT(RacksOf(SolutionOf(level)), testing::UnorderedElementsAreArray(level.bombs));
    ++levels;
  }
  // Without this lower bound an empty folder would pass, as the loop would check nothing.
  EXPECT_GE(levels, 277);
}

}  // namespace
}  // namespace qv
