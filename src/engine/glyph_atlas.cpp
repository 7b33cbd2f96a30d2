/*
 * Rasterises glyphs on first use and packs them into one shared bitmap. Get rounds the wanted size
 * to one of a few, looks the glyph up by size and letter, and calls Pack on a miss. Pack fills
 * rows, called shelves here, from left to right, and opens a new one when the current is full.
 * When no height is left, Reset wipes the bitmap and the lookup together, so glyphs must be
 * fetched again once resets() has changed.
 */
#include "engine/glyph_atlas.h"

#include <algorithm>
#include <array>

namespace qv {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 1024;
constexpr int kMargin = 1;
constexpr Color kClear{255, 255, 255, 0};

// Few enough that text which grows or shrinks does not flood the atlas, close enough to stay sharp.
constexpr std::array kSizes{14, 18, 23, 29, 36, 46, 60, 80, 112};

}  // namespace

GlyphAtlas::GlyphAtlas(const Font& font)
    : font_(font),
      bitmap_(std::make_shared<Bitmap>(kWidth, kHeight)),
      texture_{.pixels = [bitmap = bitmap_] { return bitmap; }, .mipmaps = false} {}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t letter, float pixelsPerEm) {
  // Rounds up to the next size: 30 gives 36. The last size is left out of the search, so anything
  // above 80 ends on 112 and not past the array.
  const int size = *std::lower_bound(kSizes.begin(), kSizes.end() - 1, pixelsPerEm);
  const std::uint64_t key = static_cast<std::uint64_t>(size) << 32 | letter;
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  const Glyph glyph = Pack(font_.Rasterize(letter, size), size);
  // Stored after Pack has returned, since Pack may clear the map on its way.
  return glyphs_[key] = glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const GlyphPicture& picture, int pixelsPerEm) {
  const Bitmap& ink = picture.bitmap;
  const int width = ink.width + 2 * kMargin;
  const int height = ink.height + 2 * kMargin;
  // With the pen at 1000, a glyph 30 wide would reach 1030, past 1024, so it opens a shelf below
  // the tallest glyph of this one.
  if (penX_ + width > kWidth) {
    shelfY_ += shelfHeight_;
    penX_ = shelfHeight_ = 0;
  }
  if (bitmap_->pixels.empty() || shelfY_ + height > kHeight) Reset();

  for (int y = 0; y < ink.height; ++y) {
    std::copy_n(ink.pixels.begin() + y * ink.width, ink.width,
                bitmap_->pixels.begin() + (shelfY_ + kMargin + y) * kWidth + penX_ + kMargin);
  }
  const Vec2 corner(penX_, shelfY_);
  // The box takes in the margin, as uv does, so both cover the same pixels. Here y points up,
  // hence the positive margin.
  const Vec2 topLeft = picture.topLeft + Vec2(-kMargin, kMargin);
  const Vec2 atlasSize(kWidth, kHeight);
  const float em = static_cast<float>(pixelsPerEm);
  penX_ += width;
  shelfHeight_ = std::max(shelfHeight_, height);
  ++texture_.revision;
  return {.box = {(topLeft - Vec2(0, height)) / em, (topLeft + Vec2(width, 0)) / em},
          .uv = {corner / atlasSize, (corner + Vec2(width, height)) / atlasSize}};
}

void GlyphAtlas::Reset() {
  // The first fill of an empty bitmap spoils no glyph and is not counted.
  if (!glyphs_.empty()) ++resets_;
  bitmap_->pixels.assign(kWidth * kHeight, kClear);
  glyphs_.clear();
  penX_ = shelfY_ = shelfHeight_ = 0;
}

}  // namespace qv
