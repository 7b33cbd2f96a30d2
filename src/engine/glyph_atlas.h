// The glyphs drawn so far, rasterised near the size they have on screen and packed in one texture.
#pragma once

#include <unordered_map>

#include "platform/font.h"

namespace qv {

class GlyphAtlas {
 public:
  struct Glyph {
    Rect box;  // ems from the pen on the baseline
    Rect uv;
  };

  explicit GlyphAtlas(const Font& font);

  const Glyph& Get(char32_t letter, float pixelsPerEm);
  const Texture& texture() const { return texture_; }
  // Grows when the atlas runs full and starts over, which spoils the glyphs handed out before.
  int resets() const { return resets_; }

 private:
  Glyph Pack(const GlyphPicture& picture, int pixelsPerEm);
  void Reset();

  const Font& font_;
  std::shared_ptr<Bitmap> bitmap_;
  Texture texture_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  int penX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  int resets_ = 0;
};

}  // namespace qv
