// Lays rectangles out on as few and as small texture pages as it can.
#pragma once

#include <vector>

#include "image.h"

namespace qv::bake {

inline constexpr int kLargestTexture = 4096;

struct Size {
  int width = 0, height = 0;
};

struct Place {
  int page = 0;
  Box box;
};

struct Layout {
  std::vector<Size> pages;
  std::vector<Place> places;  // In the order of the sizes given.
};

// Sizes are rounded up to whole texels of the second mipmap, so that no two share one. A page is
// at most `pageSide` square, unless one rectangle needs more.
Layout Pack(const std::vector<Size>& sizes, int pageSide = kLargestTexture);

}  // namespace qv::bake
