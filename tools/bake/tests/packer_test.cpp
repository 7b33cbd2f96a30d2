/*
 * Checks that Pack gives each rectangle a place of its own inside a page, wastes little room, and
 * exceeds the requested side only for a rectangle that needs it.
 */
#include "packer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace qv::bake {
namespace {

TEST(Packer, FillsSeveralPagesTightlyWithoutOverlap) {
  // The fixed seed gives the same sizes on every run, which the exact page count below relies on.
  std::mt19937 random(1);
  std::vector<Size> sizes(600);
  for (Size& size : sizes) size = {int(random() % 400 + 1), int(random() % 400 + 1)};
  const auto [pages, places] = Pack(sizes);
  ASSERT_EQ(pages.size(), 2);

  double used = 0, whole = 0;
  for (const Size& page : pages) {
    EXPECT_LE(std::max(page.width, page.height), kLargestTexture);
    // The sum is zero only if both sides are multiples of 4.
    EXPECT_EQ(page.width % 4 + page.height % 4, 0);
    whole += page.width * page.height;
  }
  for (size_t i = 0; i < sizes.size(); ++i) {
    // Places come in the order of the sizes.
    const auto& [page, box] = places[i];
    ASSERT_TRUE(box.width >= sizes[i].width && box.height >= sizes[i].height);
    ASSERT_TRUE(box.right() <= pages[page].width && box.bottom() <= pages[page].height);
    for (size_t j = 0; j < i; ++j) {
      ASSERT_TRUE(places[j].page != page || places[j].box.Intersection(box).empty());
    }
    used += sizes[i].width * sizes[i].height;
  }
  EXPECT_GT(used / whole, 0.85);
  EXPECT_THROW(Pack({{kLargestTexture + 1, 1}}), std::runtime_error);
}

TEST(Packer, KeepsPagesToTheirSideUnlessOneRectangleNeedsMore) {
  // A 512 page holds four such squares, two by two, so 60 of them need many pages. The 900 wide
  // rectangle should enlarge just one.
  std::vector<Size> sizes(60, {200, 200});
  sizes.push_back({900, 300});
  const auto [pages, places] = Pack(sizes, 512);
  const auto wider = std::ranges::count_if(pages, [](Size page) { return page.width > 512; });
  EXPECT_EQ(wider, 1);
  for (const Size& page : pages) EXPECT_LE(std::max(page.width, page.height), 900);
  EXPECT_GT(pages.size(), 5);
  // Without a limit of 512, everything fits on one page.
  EXPECT_LE(Pack(sizes).pages.size(), 1);
}

}  // namespace
}  // namespace qv::bake
