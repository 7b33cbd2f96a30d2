#include "engine/ui/text.h"

#include "engine/painter.h"

namespace qv {

const TextLayout& Text::LayoutIn(const Rect& box) {
  if (text != arrangedText_ || style != arrangedStyle_ || box != arrangedBox_) {
    arrangedText_ = text;
    arrangedStyle_ = style;
    arrangedBox_ = box;
    layout_.Arrange(Assets::instance->font(), text, style, box);
  }
  return layout_;
}

void Text::Paint(Painter& painter, const Placement& at) {
  const TextLayout& layout = LayoutIn(at.rect);
  const float size = layout.fontSize();
  const Rect reach = Rect::Around(at.rect.center(), at.rect.size() + 2.0f * layout.extent());
  if (!at.toScreen.Bounds(reach).Overlaps(at.clip)) return;

  const float pixelsPerEm = size * Length(at.toScreen.y);
  for (const auto& [code, pen] : layout.letters()) {
    const GlyphAtlas::Glyph& glyph = painter.glyphs().Get(code, pixelsPerEm);
    painter.DrawQuad(at, {pen + glyph.box.min * size, pen + glyph.box.max * size},
                     &painter.glyphs().texture(), glyph.uv, color);
  }
}

}  // namespace qv
