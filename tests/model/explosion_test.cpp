/*
 * Checks what one bomb does to a board, first for bombs that leave markers behind, then for
 * scripted ones that leave none, and after that the code tables behind the tiles. Boards are drawn
 * as text: a slash ends a row, spaces part the cells, and a cell lists its stack from the ground
 * up, so its last letter lies on top. A table row is drawn, blasted and compared with a second
 * drawing.
 */
#include "model/explosion.h"

#include <gtest/gtest.h>

#include "model/boards.h"
#include "model/tile_codes.h"
#include "platform/random.h"

namespace qv {
namespace {

using BombTypeCode::Green;
using BombTypeCode::Plain;
using BombTypeCode::Red;

constexpr Modifiers kDouble{.isDoubleBombUsed = true};
constexpr Modifiers kGhost{.isGhostBombUsed = true};
constexpr Modifiers kFly{.isFlyBombUsed = true};
constexpr Modifiers kAngle{.isAngleBombUsed = true};

// A ray takes the top piece if the colour fits and ends at a foreign one: in "gr rg r" red takes
// the r lying on g, then meets the g lying on r and stops, although the last r is within its
// strength of 3. Doubling a strength of 8 reaches 9 cells, not 16.
TEST(Explosion, RaysFromTheTopLeftCell) {
  const struct {
    const char *before, *after;
    int type, strength;
    Modifiers modifiers;
  } cases[] = {
      {". o o o o", ". * * * o", Plain, 3},
      {". . oo o", ". * *o o", Plain, 2},
      {". r g r", ". * g r", Red, 3},
      {". o r o", ". * r o", Plain, 3},
      {". gr rg r", ". *g rg r", Red, 3},
      {". # o", ". # o", Plain, 3},
      {". ~o o", ". ~o o", Plain, 3},
      {". # ~o o o", ". ^ ^ * o", Plain, 3, kFly},
      {". d o", ". d o", Plain, 2},
      {". d r", ". *d *", Red, 2, kGhost},
      {". o o o o o o o o o o", ". * * * * * * * * * o", Plain, 8, kDouble},
      {"o o o / o o o / o o o", "o o o / o * o / o o *", Plain, 5, kAngle},
      {". * o", ". * *", Plain, 2},
      {". * r", ". * r", Red, 2},
      {". . o", ". * o", BombTypeCode::Undo, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Util::BombAt(DrawnBoard(c.before), 0, 0, c.strength, c.type, c.modifiers),
              DrawnBoard(c.after))
        << c.before;
  }
}

TEST(Explosion, RunsFourWaysAndLeavesTheGroundAsItWas) {
  const BoardMatrix before = DrawnBoard("o ~o o / o o # / o oo o");
  BoardMatrix after = Util::BombAt(before, 1, 1, 1, Plain, kFly);
  // The blast also marks the # and ~ that a fly bomb crosses, and the earlier board tells which
  // ground to put back there. Pieces that were taken stay gone.
  Util::ClearMarkers(after, before);
  EXPECT_EQ(after, DrawnBoard("o ~ o / . o # / o o o"));
  EXPECT_EQ(Util::CountBoardObstacles(after), 6);
  EXPECT_EQ(Util::CountBoardObstacles(DrawnBoard("d od # ~ .")), 0);
}

TEST(Explosion, ScriptedBombs) {
  const struct {
    const char *before, *after;
    int row, col, type, strength;
    // With false the bomb also takes its colour from under another and passes foreign pieces, so
    // red turns "rg r" into "g .". With true the g on top ends the ray and nothing changes.
    bool onlyTop;
    Modifiers modifiers;
  } cases[] = {
      {". . rg r", ". . g .", 0, 0, Red, 3, false},
      {". . rg r", ". . rg r", 0, 0, Red, 3, true},
      {". r o", ". r .", 0, 0, Plain, 2, false},
      {". #o d o",
       ". # d .",
       0,
       0,
       Plain,
       3,
       true,
       {.isGhostBombUsed = true, .isFlyBombUsed = true}},
      // A shield, three cells wide, is hit far from its anchor, and only by its own colour.
      {"RR . . / . . .", "R . . / . . .", 1, 2, Red, 1, true},
      {". . g / RR . . / . . .", ". . g / RR . . / . . .", 2, 2, Green, 2, true},
      {"RG . . / . . .", "G . . / . . .", 1, 2, Red, 1, false},
      // Crossed lengthwise it loses one layer, and the ray comes out behind it.
      {". RR . . r", ". R . . .", 0, 0, Red, 4, true},
      // Two diagonals meet the shield; both go through, and it loses one layer.
      {"r . . . r / . GR . . . / . . . . .", ". . . . . / . G . . . / . . . . .", 2, 2, Red, 2,
       true, kAngle},
  };
  for (const auto& c : cases) {
    const BoardMatrix before = DrawnBoard(c.before);
    // The list must come from the board that is blasted. A shield is one tile for all the cells it
    // covers, so a ray crossing three of them still takes one layer.
    std::vector<AutoTile> tiles = Util::FindAutoTiles(before);
    EXPECT_EQ(
        Util::BombAtAuto(before, c.row, c.col, c.strength, c.type, c.modifiers, tiles, c.onlyTop),
        DrawnBoard(c.after))
        << c.before << (c.onlyTop ? ", top only" : "");
  }
}

TEST(Tiles, FamilyColourAndFootprint) {
  const struct {
    // The family is not simply the code without its last digit: 5066 and 5076 both belong to 506,
    // with colours 922 and 923, while 5067 and 5071 are families of their own without a colour.
    int code, family, color;
    Util::Size size;
  } cases[] = {
      {500, 2, 0},
      {501, 1, 0},
      {502, 11, 0},
      {99, 99, 0},
      {513, 513, 0},
      {519, 519, 901, {4, 2}},
      {5066, 506, 922},
      {5067, 5067, 0},
      {5076, 506, 923},
      {5071, 5071, 0},
      {5095, 509, 920, {3, 3}},
      {5128, 512, 0},
      {5190, 5190, 0},
      {5198, 5198, 0},
      {5314, 531, 904, {2, 4}},
      {5351, 5351, 0},
      {5387, 538, 923, {2, 2}},
      {514, 514, 0, {2, 1}},
      {-5061, -5061, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Util::GetTileSuperType(c.code), c.family) << c.code;
    EXPECT_EQ(Util::GetTileColor(c.code), c.color) << c.code;
    EXPECT_EQ(Util::GetObstacleSize(c.code), c.size) << c.code;
  }
}

TEST(Tiles, BaseObstacleOfALevel) {
  // The code can change within a world: world 8 has 513 at level 0, 515 at level 1 and 535 at
  // level 29.
  const int cases[][3] = {{0, 3, 513},  {1, 0, 510},  {7, 24, 535}, {8, 0, 513},   {8, 1, 515},
                          {8, 29, 535}, {9, 29, 505}, {10, 0, 535}, {10, 30, 513}, {11, 0, 513}};
  for (const auto [world, level, code] : cases)
    EXPECT_EQ(Util::GetBaseObstacle(world, level), code) << world << " " << level;
}

TEST(Tiles, JitterLiesOnAnEllipseTallerThanWide) {
  const Random random(7);
  bool quadrants[2][2] = {};
  for (int draw = 0; draw < 200; ++draw) {
    const Vec2 point = Util::RandomPointOnUnitCircle(2);
    // For a radius of 2, x reaches 2 and y reaches 1.3 times as far, 2.6.
    EXPECT_NEAR(point.x * point.x / 4 + point.y * point.y / (2.6f * 2.6f), 1, 1e-4);
    quadrants[point.x > 0][point.y > 0] = true;
  }
  EXPECT_TRUE(quadrants[0][0] && quadrants[0][1] && quadrants[1][0] && quadrants[1][1]);
}

}  // namespace
}  // namespace qv
