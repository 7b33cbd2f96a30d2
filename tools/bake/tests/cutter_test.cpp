/*
 * Passes small drawings to Cut and checks the parts and pictures that come back, by their geometry
 * and by their decoded pixels. Expected positions are measured from the middle of a part's frame
 * with y upwards, whereas the SVG sources have y downwards.
 */
#include "cutter.h"

#include <gmock/gmock.h>

#include "image.h"

namespace qv::bake {
namespace {

using ::testing::ElementsAre;

// Shapes without a fill of their own inherit white from the root.
Artwork CutSvg(const std::string& attributes, const std::string& body) {
  return Cut("<svg xmlns='http://www.w3.org/2000/svg' fill='#fff' " + attributes + ">" + body +
             "</svg>");
}

TEST(Cutter, PartsAreTrimmedAndMeasuredFromTheMiddleOfTheViewBox) {
  const auto parts = CutSvg("viewBox='100 0 100 60' data-wobble='0' data-scale='2'", R"(
      <rect width='500' height='500'/>
      <g id='body'><rect x='110' y='10' width='20' height='10'/></g>
      <g id='hat' data-parent='body' data-pivot='100 60' opacity='.5'>
        <use href='#body' x='-50' y='-50'/>
      </g>)")
                         .parts;
  ASSERT_EQ(parts.size(), 2);
  EXPECT_THAT(parts[0].frame, ElementsAre(100, 60));
  // The middle is (150, 30), so the rectangle spans -40 to -20 across and 10 to 20 up. Two pixels
  // of margin, one unit at scale 2, widen that to these numbers, in the order left, bottom, right,
  // top. The 22 units make the 44 pixels below.
  EXPECT_THAT(parts[0].ink, ElementsAre(-41, 9, -19, 21));
  EXPECT_THAT(parts[0].pivot, ElementsAre(-30, 15));
  EXPECT_EQ(parts[0].width, 44 + 2 * kGutter);
  // The hat's ink lies wholly outside the viewBox and must not be clipped. It also reaches the
  // body through `use`, although each part is rendered alone.
  EXPECT_THAT(parts[1].ink, ElementsAre(-91, 59, -69, 71));
  EXPECT_THAT(parts[1].pivot, ElementsAre(-50, -30));
  EXPECT_EQ(parts[1].parent, "body");
}

TEST(Cutter, CellsAreTheirOwnFramesAndSlicedOnesKeepAllOfIt) {
  const auto parts = CutSvg("viewBox='0 0 400 400' data-wobble='0'", R"(
      <svg id='dot' x='200' y='100' width='40' height='40' overflow='visible'>
        <rect x='-10' width='20' height='10'/>
      </svg>
      <svg id='bar' x='240' y='100' width='40' height='20' data-slice='1 2 3 4' data-pivot='0 5'>
        <rect x='10' y='5' width='30' height='5'/>
      </svg>)")
                         .parts;
  // The nested frame's middle is (220, 120), and its ink may stick out to the left of it.
  EXPECT_THAT(parts.at(0).ink, ElementsAre(-32, 8, -8, 22));
  EXPECT_THAT(parts.at(0).pivot, ElementsAre(0, 0));
  // The ink alone would begin at -12, but a sliced part keeps its whole frame from -20. On the
  // right the ink touches the frame's edge, so its margin reaches 22.
  EXPECT_THAT(parts.at(1).ink, ElementsAre(-20, -10, 22, 10));
  EXPECT_THAT(parts.at(1).pivot, ElementsAre(-20, 5));
  EXPECT_THAT(parts.at(1).slice, ElementsAre(1, 2, 3, 4));
}

TEST(Cutter, WobbleFollowsTheFrameAndLeavesNoFringe) {
  const auto parts = CutSvg("viewBox='0 0 400 400'", R"(
      <svg id='a' width='90' height='90'><rect x='9' y='9' width='70' height='70'/></svg>
      <svg id='b' x='133' width='90' height='90'><rect x='9' y='9' width='70' height='70'/></svg>
      <svg id='straight' width='90' height='90' data-wobble='0'>
        <rect x='9' y='9' width='70' height='70'/>
      </svg>)")
                         .parts;
  // Equal frames at different places must wobble alike, while the third part shows that wobble
  // does alter the result.
  EXPECT_TRUE(parts.at(0).png == parts.at(1).png);
  EXPECT_FALSE(parts.at(0).png == parts.at(2).png);
  for (const Pixel pixel : DecodePng(parts[0].png).pixels) {
    // Even fully transparent pixels have to be white.
    ASSERT_EQ(pixel, (Pixel{255, 255, 255, pixel.a}));
  }
}

TEST(Cutter, InkBleedsNoLightColour) {
  const auto parts =
      CutSvg("viewBox='0 0 90 90'", "<circle id='a' cx='45' cy='45' r='40' fill='#23221e'/>").parts;
  for (const Pixel pixel : DecodePng(parts.at(0).png).pixels) {
    // The fill's largest channel is 35, so a light fringe would exceed this limit.
    ASSERT_LT(std::max({pixel.r, pixel.g, pixel.b}), 64);
  }
}

TEST(Cutter, APictureIsBakedOnBothPapersAndStillFillsItsFrame) {
  const auto pictures = CutSvg("viewBox='0 0 90 30' data-picture='A.png' data-dark='B.png'", R"(
      <rect width='90' height='30'/>
      <rect class='sun day' x='30' width='30' height='30' fill='#000'/>
      <rect class='night' x='60' width='30' height='30' fill='#000'/>)")
                            .pictures;
  const Image light = DecodePng(pictures.at(0).png), dark = DecodePng(pictures.at(1).png);
  const Pixel black{0, 0, 0, 255};
  // Three strips of 30 pixels, sampled in the middle of the second and third. The light picture
  // omits `night` and the dark one omits `day`, so the white base shows there, tinted to the
  // paper's colour.
  EXPECT_EQ(light.at(45, 15), black);
  EXPECT_EQ(light.at(75, 15), (Pixel{240, 240, 215, 255}));
  EXPECT_EQ(dark.at(45, 15), (Pixel{146, 146, 131, 255}));
  EXPECT_EQ(dark.at(75, 15), black);
  for (const Pixel pixel : light.pixels) ASSERT_EQ(pixel.a, 255);
}

}  // namespace
}  // namespace qv::bake
