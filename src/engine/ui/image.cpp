/*
 * Paints a rectangle in one of three ways: as a plain quad, as nine patches for a sprite with
 * borders, or as one scaled sprite. Partial fill is a clip laid over whichever is used, so the
 * picture is cut rather than squeezed.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/painter.h"

namespace qv {
namespace {

// How far ink may stick out of a sprite's frame.
constexpr float kOverhang = 80;

// Along one axis: where the sprite is cut, and where each cut lands in the rectangle.
struct Cuts {
  // Measured from the middle of the sprite.
  std::array<float, 4> source;
  std::array<float, 4> target;
};

Cuts CutAxis(const Sprite& sprite, const Rect& rect, int axis, float borderScale) {
  const float half = sprite.size[axis] / 2;
  const float low = sprite.borderMin[axis];
  const float high = sprite.borderMax[axis];
  // An axis without borders stretches as a whole, its overhang included.
  const float scale = low + high > 0 ? borderScale : rect.size()[axis] / sprite.size[axis];
  // A size of 100 with borders of 20, put on 0 to 300 at scale 1, is cut at -130, -30, 30 and 130,
  // which land at -80, 20, 280 and 380.
  return {{-half - kOverhang, low - half, half - high, half + kOverhang},
          {rect.min[axis] - kOverhang * scale, rect.min[axis] + low * scale,
           rect.max[axis] - high * scale, rect.max[axis] + kOverhang * scale}};
}

void PaintSliced(Painter& painter, const Placement& at, const Sprite& sprite, Color color) {
  // Borders shrink together when the rectangle is too small for them.
  const Vec2 borders = sprite.borderMin + sprite.borderMax;
  float borderScale = 1;
  for (const int axis : {0, 1}) {
    // Borders of 40 and 40 in a width of 60 give 0.75, which then holds for both axes.
    if (borders[axis] > 0)
      borderScale = std::min(borderScale, at.rect.size()[axis] / borders[axis]);
  }
  const Cuts x = CutAxis(sprite, at.rect, 0, borderScale);
  const Cuts y = CutAxis(sprite, at.rect, 1, borderScale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto patch = [&](const auto& xs, const auto& ys) {
        return Rect{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
      };
      painter.DrawPatch(at, sprite, patch(x.source, y.source), patch(x.target, y.target), color);
    }
  }
}

}  // namespace

void Image::Paint(Painter& painter, const Placement& whole) {
  Placement at = whole;
  if (fillAmount < 1) {
    // At 0.25, a rectangle from 0 to 200 is cut at 50. The added height spares ink above and below
    // the frame.
    const Rect filled{at.rect.min - Vec2(0, kOverhang),
                      {Lerp(at.rect.min.x, at.rect.max.x, fillAmount), at.rect.max.y + kOverhang}};
    at.clip = Intersection(at.clip, at.toScreen.Bounds(filled));
  }
  if (!sprite) return painter.DrawQuad(at, at.rect, nullptr, {}, color);
  if (sprite->borderMin + sprite->borderMax != Vec2(0, 0))
    return PaintSliced(painter, at, *sprite, color);

  Vec2 scale = at.rect.size() / sprite->size;
  // The smaller scale fits the whole sprite in: 50 by 50 in 200 by 100 is drawn at 2, not 4.
  if (preserveAspect) scale = Vec2(std::min(scale.x, scale.y));
  at.toScreen = at.toScreen * Affine::Of(at.rect.center() + sprite->pivot * scale, 0, scale);
  painter.DrawSprite(at, *sprite, color);
}

}  // namespace qv
