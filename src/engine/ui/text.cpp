/*
 * Arranges the text again when the text, style, box or font differs from last time, and draws the
 * resulting letters as quads from a glyph atlas.
 */
#include "engine/ui/text.h"

#include "engine/painter.h"

namespace qv {

const TextLayout& Text::LayoutIn(const Rect& box) {
  if (text != arrangedText_ || style != arrangedStyle_ || box != arrangedBox_ ||
      font != arrangedFont_) {
    arrangedText_ = text;
    arrangedStyle_ = style;
    arrangedBox_ = box;
    arrangedFont_ = font;
    layout_.Arrange(font ? *font : Assets::instance->font(), text, style, box);
  }
  return layout_;
}

void Text::Paint(Painter& painter, const Placement& at) {
  const TextLayout& layout = LayoutIn(at.rect);
  const float size = layout.fontSize();
  // One extent is added on each side, so that text overflowing its box is still drawn when the box
  // itself lies outside the clip.
  const Rect reach = Rect::Around(at.rect.center(), at.rect.size() + 2.0f * layout.extent());
  if (!at.toScreen.Bounds(reach).Overlaps(at.clip)) return;

  // Glyphs are fetched for their size on the screen: size 40 under a scale of 2 asks for 80.
  const float pixelsPerEm = size * Length(at.toScreen.y);
  for (const auto& [code, pen] : layout.letters()) {
    GlyphAtlas& atlas = painter.glyphs(font);
    const GlyphAtlas::Glyph& glyph = atlas.Get(code, pixelsPerEm);
    painter.DrawQuad(at, {pen + glyph.box.min * size, pen + glyph.box.max * size}, &atlas.texture(),
                     glyph.uv, color);
  }
}

}  // namespace qv
