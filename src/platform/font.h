// A typeface: its measures in ems, which hold at every size, and the pictures of its glyphs.
#pragma once

#include <memory>
#include <string>

#include "platform/draw_list.h"

namespace qv {

struct GlyphPicture {
  Bitmap bitmap;  // white, trimmed to the ink; empty for a space
  Vec2 topLeft;   // pixels from the pen on the baseline, y up
};

class Font {
 public:
  // Throws FatalError when the bytes are no font.
  explicit Font(std::string trueTypeBytes);
  ~Font();

  bool Has(char32_t letter) const;
  // Cached, so cheap to ask again.
  float Advance(char32_t letter) const;
  float Kerning(char32_t left, char32_t right) const;
  float capHeight() const;

  // Unhinted, so that a glyph keeps its shape at every size.
  GlyphPicture Rasterize(char32_t letter, int pixelsPerEm) const;

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace qv
