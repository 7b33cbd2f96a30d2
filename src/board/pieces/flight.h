// The tumbling flight of what is thrown off the board: lost pieces, and items that are cashed in.
#pragma once

#include "engine/math.h"
#include "engine/placement.h"
#include "platform/random.h"
#include "shell/canvas_order.h"

namespace qv::Flight {

// Over the racks, which things fly from and to.
inline constexpr Sorting kOverRacks{SortingLayer::UiSort, CanvasOrder::Flyers};
inline constexpr float kTumbleDegreesPerSecond = 720;
inline constexpr float kTumbleApex = 6;

// The curve whose control point lies `apex` over the middle of the way.
inline Vec2 Arc(Vec2 pointP0, Vec2 pointP2, float apex, float t) {
  const Vec2 pointP1 = (pointP0 + pointP2) / 2.0f + Vec2(0, apex);
  return Bezier(pointP0, pointP1, pointP2, t);
}

// How far it is to somewhere well to the left or the right.
inline Vec2 RandomWayAside() {
  return {Random::Sign() * Random::Range(7.0f, 9.0f), Random::Range(-2.5f, 5.5f)};
}

}  // namespace qv::Flight
