// A board packed for searching: the ground that never changes, the layers that do, and the walk of
// a bomb's rays. It must agree with live play (referee.h), which the tests hold it to.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/explosion.h"

namespace qv::workshop {

// Both include the ring of wall.
inline constexpr int kMaxRows = 13;
inline constexpr int kMaxCols = 11;
inline constexpr int kCells = kMaxRows * kMaxCols;
inline constexpr int kMaxLayers = 5;

constexpr int CellAt(int row, int col) { return row * kMaxCols + col; }
constexpr int RowOf(int cell) { return cell / kMaxCols; }
constexpr int ColOf(int cell) { return cell % kMaxCols; }

// An index into the two tables below.
using Color = std::uint8_t;
inline constexpr Color kBare = 0;
inline constexpr Color kPlain = 1;
inline constexpr int kColors = 7;
inline constexpr std::string_view kColorLetters = ".krgbov";
inline constexpr std::array<int, kColors> kBombTypes{0,
                                                     BombTypeCode::Plain,
                                                     BombTypeCode::Red,
                                                     BombTypeCode::Green,
                                                     BombTypeCode::Blue,
                                                     BombTypeCode::Orange,
                                                     BombTypeCode::Violet};

// kBare for a type that is none of the six.
Color ColorOfBomb(int bombType);

// The colours of a cell's layers.
class Stack {
 public:
  bool Empty() const { return bits_ == 0; }
  int Height() const { return (static_cast<int>(std::bit_width(bits_)) + kBits - 1) / kBits; }
  Color Top() const { return bits_ & kMask; }
  // Layer 0 is the lowest.
  Color At(int layer) const { return bits_ >> (Height() - 1 - layer) * kBits & kMask; }
  int Count(Color color) const {
    int count = 0;
    for (Stack rest = *this; !rest.Empty(); rest.Pop()) count += rest.Top() == color;
    return count;
  }
  void Push(Color color) { bits_ = bits_ << kBits | color; }
  void Pop() { bits_ >>= kBits; }
  bool operator==(const Stack&) const = default;

 private:
  static constexpr int kBits = 4;
  static constexpr std::uint32_t kMask = (1 << kBits) - 1;

  std::uint32_t bits_ = 0;
};

// By cell. A big obstacle's layers are all in its anchor.
using Stacks = std::array<Stack, kCells>;

// The ring is Edge: nothing lies beyond it, so even a flying ray may as well stop there.
enum class Terrain : std::uint8_t { Edge, Wall, Deco, Floor };

struct Arena {
  int rows = 0;
  int cols = 0;
  std::array<Terrain, kCells> terrain{};
  std::array<std::uint8_t, kCells> home{};     // where a floor cell's layers are kept
  std::array<std::int16_t, kCells> bigKind{};  // the TileCode covering a cell, or 0
  std::vector<int> floor;
  std::vector<int> anchors;

  void SetTerrain(int cell, Terrain kind);
  // False, with nothing changed, unless the whole footprint is uncovered floor.
  bool PlaceBig(int anchor, int kind);
};

struct Throw {
  int cell = 0;
  Color color = kPlain;
  int strength = 1;
  Modifiers modifiers;

  bool operator==(const Throw&) const = default;
};

// A floor cell that a ray has come to.
struct Reach {
  int home = 0;
  int distance = 0;
  bool pastWall = false;
  bool pastDeco = false;
};

// Calls `enter` along each ray until it answers false.
void WalkRays(const Arena& arena, const Throw& shot, auto enter) {
  const int range = RayRange(shot.strength, shot.modifiers);
  for (const Direction direction : RayDirections(shot.modifiers)) {
    Reach reach;
    int cell = shot.cell;
    for (bool open = true; open && reach.distance < range;) {
      cell += CellAt(direction.dx, direction.dy);
      ++reach.distance;
      reach.home = arena.home[cell];
      switch (arena.terrain[cell]) {
        case Terrain::Edge:
          open = false;
          break;
        case Terrain::Wall:
          open = reach.pastWall = shot.modifiers.isFlyBombUsed;
          break;
        case Terrain::Deco:
          open = reach.pastDeco = shot.modifiers.isGhostBombUsed;
          break;
        case Terrain::Floor:
          open = enter(reach);
          break;
      }
    }
  }
}

// The stacks that one bomb touches, each once.
class Hits {
 public:
  bool Has(int home) const { return std::find(begin(), end(), home) != end(); }
  void Add(int home) {
    if (!Has(home)) homes_[size_++] = static_cast<std::uint8_t>(home);
  }
  int size() const { return size_; }
  const std::uint8_t* begin() const { return homes_.data(); }
  const std::uint8_t* end() const { return begin() + size_; }

 private:
  std::array<std::uint8_t, 2 * kMaxRows> homes_;
  int size_ = 0;
};

inline bool IsFree(const Arena& arena, const Stacks& stacks, int cell) {
  return arena.terrain[cell] == Terrain::Floor && stacks[arena.home[cell]].Empty();
}
Hits FindHits(const Arena& arena, const Stacks& stacks, const Throw& shot);
void Explode(const Arena& arena, Stacks& stacks, const Throw& shot);

struct Position {
  Arena arena;
  Stacks stacks{};
};

// Throws std::length_error when the board is larger than an Arena.
Position Pack(const BoardMatrix& board);

}  // namespace qv::workshop
