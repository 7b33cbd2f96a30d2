// Where and how an object appears, worked out on the way down the tree. Drawing and hit-testing
// read the same values, so what the player sees on top is what a tap finds.
#pragma once

#include <compare>

#include "engine/math.h"

namespace qv {

// Back to front. Screen canvases lie in UiSort.
enum class SortingLayer { Background, Default, Obstacles, UiSort };

// Things that sort alike are drawn in the order of the tree.
struct Sorting {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

struct Placement {
  Affine toScreen;
  Rect rect;  // the object's own
  Rect clip;  // screen pixels
  Sorting sorting;
  float alpha = 1;
};

}  // namespace qv
