/*
 * Fits the 9:16 shape into a window or a desktop by plain arithmetic on sizes.
 */
#include "platform/letterbox.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace qv {
namespace {

constexpr Vec2 kShape{9, 16};
constexpr float kShareOfDesktop = 0.9f;

}  // namespace

Rect Letterbox(Vec2 output) {
  // At least 9 by 16, so the width below cannot round down to nothing.
  output = glm::max(output, kShape);
  // Rounded so that the screen is never squatter than 9:16.
  const float width = std::min(output.x, std::floor(output.y * kShape.x / kShape.y));
  // An output of 1000 by 1000 gives a width of 562, a height of 1000 and a corner at (219, 0).
  const Vec2 size{width, std::ceil(width * kShape.y / kShape.x)};
  const Vec2 corner = glm::floor((output - size) / 2.0f);
  return {corner, corner + size};
}

Vec2 WindowSizeFor(Vec2 desktop) {
  const Vec2 fits = desktop * kShareOfDesktop / kShape;
  // Whole multiples of 9 by 16 keep the shape exact: a desktop of 1920 by 1080 fits 192 and 60.75
  // times, so the window is 540 by 960.
  return kShape * std::max(1.0f, std::floor(std::min(fits.x, fits.y)));
}

}  // namespace qv
