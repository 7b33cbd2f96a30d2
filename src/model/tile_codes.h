// The codes in a cell's stack: grounds, obstacle kinds and their coloured variants, decorations.
// Also the tables that tell a code's family, colour and footprint.
#pragma once

#include <array>

#include "model/bomb_codes.h"
#include "platform/geometry.h"

namespace qv {

namespace TileCode {
inline constexpr int Wall = 1;
inline constexpr int Floor = 2;
inline constexpr int FlyOnlyFloor = 11;
// Left in place of the ground by an explosion, until the board has shown its path.
inline constexpr int FlownOver = 98;
inline constexpr int Crossed = 99;

// Drawn behind the board; never in a stack.
inline constexpr int FloorTile = 500;
inline constexpr int WallTile = 501;
inline constexpr int CornerTile = 502;

inline constexpr int Barrel = 505;
inline constexpr int GeometricShape = 506;
inline constexpr int Antenna = 507;
inline constexpr int BullsEye = 508;
inline constexpr int ThreeEyedVase = 509;
inline constexpr int Box = 510;
inline constexpr int Deco = 512;
inline constexpr int Book = 513;
inline constexpr int Ladder = 514;
inline constexpr int JackInTheBox = 515;
inline constexpr int Cargo = 516;
inline constexpr int Crate = 517;
inline constexpr int Gas = 518;
inline constexpr int Coconut = 519;
inline constexpr int Cannon = 520;
inline constexpr int Astronaut = 521;
inline constexpr int Pipe = 522;
inline constexpr int Snail = 523;
inline constexpr int Tooth = 524;
inline constexpr int Wilson = 525;
inline constexpr int Tunnel = 526;
inline constexpr int Cone = 527;
inline constexpr int Engine = 528;
inline constexpr int Gate = 529;
inline constexpr int Shield = 530;
inline constexpr int Gun = 531;
inline constexpr int Tube = 532;
inline constexpr int Boiler = 533;
inline constexpr int BigBoss = 534;
inline constexpr int Bucket = 535;
inline constexpr int Clouds = 536;
inline constexpr int Sphere = 537;
inline constexpr int Station = 538;

inline constexpr int DecoCove = 5121;
inline constexpr int DecoGreek = 5122;
inline constexpr int DecoVolcano = 5123;
inline constexpr int DecoPark = 5124;
inline constexpr int DecoSpace = 5125;
inline constexpr int DecoSnail = 5126;
inline constexpr int DecoFactory = 5127;
inline constexpr int DecoClouds = 5128;

// The one variant that breaks the rule of kind * 10 + colour digit.
inline constexpr int VioletGeometricShape = 5076;

// The colours of the digits 1 to 7.
inline constexpr std::array<int, 7> Colors{
    BombTypeCode::Red,    BombTypeCode::Green,  BombTypeCode::Blue,  BombTypeCode::Yellow,
    BombTypeCode::Orange, BombTypeCode::Indigo, BombTypeCode::Violet};
inline constexpr int NoColor = 0;

constexpr bool IsGround(int code) { return code == Wall || code == Floor || code == FlyOnlyFloor; }
constexpr bool NeedsFly(int ground) { return ground == Wall || ground == FlyOnlyFloor; }
constexpr bool IsDeco(int code) { return code == Deco || (code >= DecoCove && code <= DecoClouds); }
// One of the 33 families that have a view, the decoration included.
constexpr bool IsKind(int code) {
  return (code >= Barrel && code <= Box) || (code >= Deco && code <= Station);
}
constexpr bool IsColorable(int kind) {
  return kind == GeometricShape || kind == BullsEye || kind == ThreeEyedVase ||
         (kind >= Coconut && kind <= Station && kind != Bucket);
}
// A plain obstacle, which every world redraws as its own.
constexpr bool IsBaseObstacle(int code) {
  return code == Barrel || code == Box || code == Book || (code >= JackInTheBox && code <= Gas) ||
         code == Bucket;
}
// The code of a kind in one of Colors; the kind itself when there is no such variant.
int Colored(int kind, int color);
}  // namespace TileCode

namespace Util {

// A footprint: from its anchor cell it reaches up by sizeX rows and right by sizeY columns.
struct Size {
  int sizeX = 1;
  int sizeY = 1;

  bool IsMultiCell() const { return sizeX > 1 || sizeY > 1; }
  bool operator==(const Size&) const = default;
};

int GetTileSuperType(int tileCode);
// One of TileCode::Colors, or TileCode::NoColor.
int GetTileColor(int tileCode);
Size GetObstacleSize(int tileCode);
// The plain obstacle in a level's theme.
int GetBaseObstacle(int world, int level);
// A random offset on an ellipse 1.3 times taller than wide.
Vec2 RandomPointOnUnitCircle(float radius);

}  // namespace Util

}  // namespace qv
