/*
 * Colour arithmetic on byte channels, rectangle overlap and union, and the Affine bounds and
 * inverse, all returning new values without shared state.
 */
#include "engine/math.h"

namespace qv {

Color Lerp(Color from, Color to, float t) {
  const auto blend = [t](float a, float b) {
    // The added half turns truncation into rounding: 0 to 255 at t 0.5 gives 127.5, stored as 128.
    return static_cast<std::uint8_t>(Lerp(a, b, t) + 0.5f);
  };
  return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

Color Multiply(Color a, Color b) {
  const auto product = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
  return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min(std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y));
  const Vec2 max(std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y));
  return min.x < max.x && min.y < max.y ? Rect{min, max} : Rect{};
}

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.size();
  // Absolute values add up how far each side reaches along each axis. A 4 by 2 rectangle turned 90
  // degrees comes out 2 wide and 4 high.
  return Rect::Around(Point(rect.center()), {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                                             std::abs(x.y) * size.x + std::abs(y.y) * size.y});
}

Affine Affine::Inverse() const {
  if (!HasArea()) return {{0, 0}, {0, 0}, {0, 0}};
  const float determinant = x.x * y.y - x.y * y.x;
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Vector reads just the two axes, so they have to be in place before the origin is worked out.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

}  // namespace qv
