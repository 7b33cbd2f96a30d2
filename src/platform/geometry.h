// Points, rectangles and colours: the plain values that every floor shares.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace qv {

using Vec2 = glm::vec2;

// Expects min to be no greater than max on both axes; nothing here puts swapped corners right.
struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2.0f, center + size / 2.0f};
  }

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.0f; }
  // Edges count as inside here but not in Overlaps: rectangles spanning x from 0 to 10 and from 10
  // to 20 both contain x = 10, yet do not overlap.
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const Rect& r) const {
    return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

// SavePng hands these four bytes to libpng as RGBA, so their order must stay.
struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  bool operator==(const Color&) const = default;
};

}  // namespace qv
