// Turns the stage into a draw list: gathers each component's quads, drops what is off screen, sorts
// the rest and groups it into as few batches as the overlaps allow.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets.h"
#include "engine/glyph_atlas.h"
#include "engine/placement.h"

namespace qv {

class Stage;

class Painter {
 public:
  // `font` is the one a text takes when it is given none.
  explicit Painter(const Font& font) : font_(font) {}

  // The tint of every sprite's accent.
  Color accentColor;

  const DrawList& Paint(const Stage& stage, Color background);

  // Rectangles are in the frame of the placement. A null texture is plain colour.
  void DrawQuad(const Placement& at, const Rect& rect, const Texture* texture, const Rect& uv,
                Color color);
  // Stretches the piece `source` of a sprite's frame, and of its accent's, over `target`.
  void DrawPatch(const Placement& at, const Sprite& sprite, const Rect& source, const Rect& target,
                 Color color);
  // The whole sprite in its own size, with its pivot at the origin.
  void DrawSprite(const Placement& at, const Sprite& sprite, Color color);

  // An atlas a typeface, each made when it is first asked for.
  GlyphAtlas& glyphs(const Font* font = nullptr);

 private:
  struct Quad {
    Vertex corners[4];
    Rect bounds;
    Rect clip;
    const Texture* texture;
    int batch;
  };
  struct SortKey {
    Sorting sorting;
    int quad;

    auto operator<=>(const SortKey&) const = default;
  };

  bool CoversScreen(const Quad& quad) const;
  int BatchFor(const Quad& quad);
  void Emit();

  int GlyphResets() const;

  const Font& font_;
  std::map<const Font*, std::unique_ptr<GlyphAtlas>> glyphs_;
  Rect screen_;
  std::vector<Quad> quads_;
  std::vector<SortKey> order_;
  std::vector<Rect> batchBounds_;
  DrawList list_;
};

}  // namespace qv
