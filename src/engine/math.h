// Blends, curves and the 2D transform. Angles are degrees, anticlockwise, and y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/geometry.h"

namespace qv {

inline float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// The blends clamp t to 0..1.
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
Color Lerp(Color from, Color to, float t);

inline float Smooth(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}
inline float SmoothStep(float from, float to, float t) { return Lerp(from, to, Smooth(t)); }
inline Vec2 SmoothStep(Vec2 from, Vec2 to, float t) { return Lerp(from, to, Smooth(t)); }

inline Vec2 Bezier(Vec2 start, Vec2 apex, Vec2 end, float t) {
  return Lerp(Lerp(start, apex, t), Lerp(apex, end, t), t);
}

// Runs from 0 to `length` and back as t grows.
inline float PingPong(float t, float length) {
  return length - std::abs(std::fmod(t, 2 * length) - length);
}

inline float Length(Vec2 v) { return std::hypot(v.x, v.y); }

inline Vec2 UnitVector(float degrees) {
  const float radians = degrees * (std::numbers::pi_v<float> / 180);
  return {std::cos(radians), std::sin(radians)};
}

inline Color WithAlpha(Color color, float alpha) {
  color.a = static_cast<std::uint8_t>(Clamp01(alpha) * 255 + 0.5f);
  return color;
}
inline Color Faded(Color color, float factor) {
  return WithAlpha(color, color.a / 255.0f * factor);
}
Color Multiply(Color a, Color b);

Rect Intersection(const Rect& a, const Rect& b);
Rect Union(const Rect& a, const Rect& b);

// Where a frame's two axes and its origin lie.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  static Affine Of(Vec2 position, float rotation, Vec2 scale) {
    const Vec2 along = rotation == 0 ? Vec2(1, 0) : UnitVector(rotation);
    return {along * scale.x, Vec2(-along.y, along.x) * scale.y, position};
  }

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return origin + Vector(p); }
  Rect Bounds(const Rect& rect) const;
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
  }

  // False for what is scaled to nothing, whose inverse takes every point to the origin.
  bool HasArea() const { return x.x * y.y != x.y * y.x; }
  Affine Inverse() const;
};

}  // namespace qv
