/*
 * Builds a frame in two stages. Walking the stage lets components call the Draw methods, which
 * append quads to quads_ and sort keys to order_; Emit then sorts the keys, drops what a covering
 * quad hides, assigns batches and writes the vertices. Bounds and clips stay in pixels with y up
 * until they are emitted, while vertices are flipped as soon as they are gathered. The buffers are
 * reused, so the returned list holds only until the next Paint.
 */
#include "engine/painter.h"

#include "engine/stage.h"

namespace qv {

const DrawList& Painter::Paint(const Stage& stage, Color background) {
  // Set before gathering, because DrawQuad flips and clips against it.
  screen_ = {{0, 0}, Screen::Size()};
  const auto gather = [&] {
    quads_.clear();
    order_.clear();
    stage.Walk([this](Component& component, const Placement& at) {
      if (at.alpha > 0) component.Draw(*this, at);
    });
  };
  const int resets = GlyphResets();
  gather();
  // A reset in the middle of gathering may outdate glyph coordinates already stored in quads, so
  // everything is gathered once more.
  if (GlyphResets() != resets) gather();

  list_.background = background;
  Emit();
  return list_;
}

GlyphAtlas& Painter::glyphs(const Font* font) {
  // A null font and a pointer to the default font share one key, so the default never gets two
  // atlases.
  std::unique_ptr<GlyphAtlas>& atlas = glyphs_[font ? font : &font_];
  if (!atlas) atlas = std::make_unique<GlyphAtlas>(font ? *font : font_);
  return *atlas;
}

int Painter::GlyphResets() const {
  int resets = 0;
  for (const auto& [font, atlas] : glyphs_) resets += atlas->resets();
  return resets;
}

void Painter::DrawQuad(const Placement& at, const Rect& rect, const Texture* texture,
                       const Rect& uv, Color color) {
  // Fading comes before the alpha test so that a quad which rounds to nothing is dropped: alpha 1
  // at 0.4 becomes 0.
  if (at.alpha < 1) color = Faded(color, at.alpha);
  const Rect bounds = at.toScreen.Bounds(rect);
  if (color.a == 0 || !bounds.Overlaps(at.clip)) return;

  const auto corner = [&](float x, float y, float u, float v) {
    // Screen points count up from the bottom and vertices down from the top: on a screen 1920
    // high, y 1900 becomes 20.
    const Vec2 point = at.toScreen.Point({x, y});
    return Vertex{{point.x, screen_.max.y - point.y}, color, {u, v}};
  };
  // A quad that its clip does not cut can share a batch with any other.
  const bool cut = !at.clip.Contains(bounds.min) || !at.clip.Contains(bounds.max);
  // The index breaks ties in sorting, which keeps quads of equal sorting in the order they were
  // drawn.
  order_.push_back({at.sorting, static_cast<int>(quads_.size())});
  quads_.push_back({.corners = {corner(rect.min.x, rect.max.y, uv.min.x, uv.min.y),
                                corner(rect.max.x, rect.max.y, uv.max.x, uv.min.y),
                                corner(rect.max.x, rect.min.y, uv.max.x, uv.max.y),
                                corner(rect.min.x, rect.min.y, uv.min.x, uv.max.y)},
                    .bounds = bounds,
                    .clip = cut ? at.clip : screen_,
                    .texture = texture});
}

void Painter::DrawPatch(const Placement& at, const Sprite& sprite, const Rect& source,
                        const Rect& target, Color color) {
  // Only the part of the sprite that has ink is drawn. A source piece that misses the ink adds no
  // quad, though the accent below is still tried with its own ink.
  const Rect ink = Intersection(sprite.ink, source);
  if (ink != Rect{}) {
    const auto place = [&](Vec2 p) {
      // Maps `source` linearly onto `target`: 3 in a source of 0 to 10 lands at 130 in a target of
      // 100 to 200.
      return target.min + (p - source.min) / source.size() * target.size();
    };
    const auto texel = [&](float x, float y) {
      // The sprite's frame has y up but its texture runs downwards, hence the distance from the
      // top left of the ink.
      const Vec2 fromTopLeft(x - sprite.ink.min.x, sprite.ink.max.y - y);
      return sprite.uv.min + fromTopLeft / sprite.ink.size() * sprite.uv.size();
    };
    DrawQuad(at, {place(ink.min), place(ink.max)}, sprite.texture,
             {texel(ink.min.x, ink.max.y), texel(ink.max.x, ink.min.y)}, color);
  }
  if (sprite.accent)
    DrawPatch(at, *sprite.accent, source, target, Faded(accentColor, color.a / 255.0f));
}

void Painter::DrawSprite(const Placement& at, const Sprite& sprite, Color color) {
  const auto draw = [&](const Sprite& layer, Color tint) {
    // Both layers are shifted by the main sprite's pivot, so the accent stays lined up with it.
    DrawQuad(at, {layer.ink.min - sprite.pivot, layer.ink.max - sprite.pivot}, layer.texture,
             layer.uv, tint);
  };
  draw(sprite, color);
  if (sprite.accent) draw(*sprite.accent, Faded(accentColor, color.a / 255.0f));
}

bool Painter::CoversScreen(const Quad& quad) const {
  const Vertex& corner = quad.corners[0];
  // A tilted quad's bounds can contain the screen while its corners leave gaps, so the top edge
  // must be level.
  const bool upright = corner.position.y == quad.corners[1].position.y;
  // Half a pixel of rounding leaves no gap.
  return !quad.texture && corner.color.a == 255 && upright && quad.clip == screen_ &&
         quad.bounds.Contains(screen_.min + 0.5f) && quad.bounds.Contains(screen_.max - 0.5f);
}

// A quad may join an earlier batch as long as nothing drawn in between lies under it.
int Painter::BatchFor(const Quad& quad) {
  const Rect clip{{quad.clip.min.x, screen_.max.y - quad.clip.max.y},
                  {quad.clip.max.x, screen_.max.y - quad.clip.min.y}};
  // Searches from the newest batch back. With textures A, B, A, the third quad joins the first
  // batch unless it overlaps the second. A batch's bounds are the union of its quads, so the test
  // may refuse a harmless join but never allows one that changes what is on top.
  for (int i = static_cast<int>(list_.batches.size()) - 1; i >= 0; --i) {
    if (list_.batches[i].texture == quad.texture && list_.batches[i].clip == clip) {
      batchBounds_[i] = Union(batchBounds_[i], quad.bounds);
      return i;
    }
    if (batchBounds_[i].Overlaps(quad.bounds)) break;
  }
  // batches and batchBounds_ grow together, since one index serves both.
  list_.batches.push_back({quad.texture, quad.texture ? quad.texture->revision : 0, clip});
  batchBounds_.push_back(quad.bounds);
  return static_cast<int>(list_.batches.size()) - 1;
}

void Painter::Emit() {
  std::sort(order_.begin(), order_.end());
  // What is hidden need not be drawn, nor its pictures loaded.
  const auto cover = std::find_if(order_.rbegin(), order_.rend(), [this](const SortKey& key) {
    return CoversScreen(quads_[key.quad]);
  });
  list_.hidden.clear();
  if (cover != order_.rend()) {
    // A reverse iterator's base lies one past its element, so stepping back one reaches the
    // covering quad, which itself is kept.
    const auto covered = order_.begin() + (cover.base() - 1 - order_.begin());
    for (auto key = order_.begin(); key != covered; ++key) {
      const Texture* texture = quads_[key->quad].texture;
      if (texture && std::ranges::find(list_.hidden, texture) == list_.hidden.end()) {
        // A texture listed here may also be used by a quad in front of the cover.
        list_.hidden.push_back(texture);
      }
    }
    order_.erase(order_.begin(), covered);
  }

  list_.batches.clear();
  batchBounds_.clear();
  for (const SortKey& key : order_) {
    Quad& quad = quads_[key.quad];
    quad.batch = BatchFor(quad);
    ++list_.batches[quad.batch].quadCount;
  }

  int first = 0;
  for (Batch& batch : list_.batches) {
    batch.firstQuad = first;
    // Turns counts into offsets: batches of 3 and 2 quads start at 0 and 3. The count is zeroed to
    // serve as the write position below, which brings it back to its full value.
    first += std::exchange(batch.quadCount, 0);
  }
  list_.vertices.resize(4 * order_.size());
  for (const SortKey& key : order_) {
    const Quad& quad = quads_[key.quad];
    Batch& batch = list_.batches[quad.batch];
    std::ranges::copy(quad.corners,
                      list_.vertices.begin() + 4 * (batch.firstQuad + batch.quadCount++));
  }
}

}  // namespace qv
