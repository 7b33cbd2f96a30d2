/*
 * Translates between tile codes and their kind and colour, and looks up footprints and themed
 * obstacles. Decode splits a code and TileCode::Colored builds one; the two must agree, and Decode
 * checks itself against Colored. The family, colour and size lookups all go through Decode, so a
 * new kind or colour rule has to be right there first.
 */
#include "model/tile_codes.h"

#include <cmath>
#include <numbers>

#include "model/const.h"
#include "platform/random.h"

namespace qv {
namespace {

using namespace TileCode;

struct Variant {
  int kind;
  int color;
};

// For example, 5213 splits into kind 521 and digit 3, blue. A code that fits no variant comes back
// whole, with NoColor.
Variant Decode(int code) {
  // Must come first: 5076 would otherwise split into 507, which is not colourable.
  if (code == VioletGeometricShape) return {GeometricShape, BombTypeCode::Violet};
  // The bare code of a colourable kind stands for its red form.
  if (IsColorable(code)) return {code, BombTypeCode::Red};
  const int kind = code / 10;
  const int digit = code % 10;
  if (IsColorable(kind) && digit >= 1 && digit <= std::ssize(Colors)) {
    const int color = Colors[digit - 1];
    // Building the code again rejects 5067: its digit 7 means violet, but the violet shape is
    // 5076.
    if (Colored(kind, color) == code) return {kind, color};
  }
  return {code, NoColor};
}

// The first eight worlds have one theme each; the three planets change it from level to level.
constexpr int kWorldObstacles[] = {Book, Box, Barrel, JackInTheBox, Cargo, Crate, Gas, Bucket};
// World 8 is row 0 of the planet table, so adding a world above shifts the planets.
constexpr int kFirstPlanet = std::ssize(kWorldObstacles);
constexpr int kPlanetObstacles[][Const::MAX_LEVELS_PER_WORLD] = {
    {Book,   JackInTheBox, Bucket, Barrel,       Book,  Crate,        Gas,   Barrel, Cargo, Box,
     Book,   Gas,          Cargo,  Box,          Book,  Bucket,       Gas,   Crate,  Box,   Bucket,
     Barrel, Box,          Gas,    JackInTheBox, Cargo, JackInTheBox, Crate, Barrel, Crate, Bucket},
    {JackInTheBox, Cargo, Cargo, Book,   Bucket, Box,          Barrel, Cargo,  Gas,   Crate,
     JackInTheBox, Gas,   Book,  Gas,    Gas,    JackInTheBox, Bucket, Box,    Cargo, Crate,
     JackInTheBox, Book,  Box,   Barrel, Crate,  Gas,          Box,    Bucket, Book,  Barrel},
    {Bucket, Crate, Gas,    Bucket, Book,         Crate, JackInTheBox, Crate,  Bucket, Box,
     Cargo,  Book,  Barrel, Gas,    JackInTheBox, Gas,   Cargo,        Barrel, Book,   Box,
     Gas,    Cargo, Barrel, Bucket, JackInTheBox, Book,  Crate,        Barrel, Cargo,  Box},
};

}  // namespace

int TileCode::Colored(int kind, int color) {
  if (!IsColorable(kind)) return kind;
  if (kind == GeometricShape && color == BombTypeCode::Violet) return VioletGeometricShape;
  for (int digit = 1; digit <= std::ssize(Colors); ++digit) {
    // Red is digit 1, so red 521 becomes 5211, not the bare 521; Decode reads both as red.
    if (Colors[digit - 1] == color) return kind * 10 + digit;
  }
  return kind;
}

namespace Util {

int GetTileSuperType(int tileCode) {
  switch (tileCode) {
    case FloorTile:
      return Floor;
    case WallTile:
      return Wall;
    case CornerTile:
      return FlyOnlyFloor;
    default:
      // All decorations fold into Deco before Decode, which would leave 5121 as it is.
      return IsDeco(tileCode) ? Deco : Decode(tileCode).kind;
  }
}

int GetTileColor(int tileCode) { return Decode(tileCode).color; }

Size GetObstacleSize(int tileCode) {
  // Going through the family gives coloured variants the footprint of their kind: 5271 is a Cone,
  // 4 by 3.
  switch (GetTileSuperType(tileCode)) {
    case Antenna:
    case Engine:
    case Station:
      return {2, 2};
    case ThreeEyedVase:
      return {3, 3};
    case Ladder:
    case Sphere:
      return {2, 1};
    case Coconut:
      return {4, 2};
    case Cannon:
      return {1, 2};
    case Tunnel:
      return {3, 1};
    case Cone:
    case Boiler:
      return {4, 3};
    case Gate:
    case Tube:
      return {3, 2};
    case Shield:
      return {1, 3};
    case Gun:
      return {2, 4};
    case BigBoss:
      return {5, 5};
    default:
      return {1, 1};
  }
}

int GetBaseObstacle(int world, int level) {
  if (world >= 0 && world < kFirstPlanet) return kWorldObstacles[world];
  // LevelExists is the only guard of both table indexes, so it must refuse negative worlds and
  // those past the last planet. World 9, level 0 reads row 1, JackInTheBox.
  return Const::LevelExists(world, level) ? kPlanetObstacles[world - kFirstPlanet][level] : Book;
}

Vec2 RandomPointOnUnitCircle(float radius) {
  const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  // Angle 0 with radius 2 gives {0, 2.6}.
  return {std::sin(angle) * radius, std::cos(angle) * radius * 1.3f};
}

}  // namespace Util
}  // namespace qv
