/*
 * Draws a sprite by scaling a copy of its placement, and turns a drawing into a tree of such
 * objects, each part under the one that its parent id names.
 */
#include "engine/sprite_renderer.h"

#include "engine/painter.h"

namespace qv {

void SpriteRenderer::Paint(Painter& painter, const Placement& at) {
  if (!sprite) return;
  Placement scaled = at;
  scaled.toScreen.x *= flipX ? -unit : unit;
  scaled.toScreen.y *= unit;
  painter.DrawSprite(scaled, *sprite, color);
}

std::vector<SpriteRenderer*> AddParts(Object& root, std::string_view drawing) {
  std::vector<SpriteRenderer*> parts;
  for (const Sprite* sprite : Assets::instance->Parts(drawing)) {
    // Only parts already added are searched, so one that comes before its parent goes directly
    // under the root.
    const auto holder =
        std::ranges::find(parts, sprite->parent, [](auto* part) { return part->sprite->id(); });
    // Pivots share the drawing's coordinates, so a child at 50 under a holder at 30 is placed at
    // 20.
    Object& part = holder == parts.end() ? root.AddChild(sprite->id()).At(sprite->pivot)
                                         : (*holder)
                                               ->object()
                                               .AddChild(sprite->id())
                                               .At(sprite->pivot - (*holder)->sprite->pivot);
    parts.push_back(&part.Add<SpriteRenderer>(sprite));
  }
  return parts;
}

}  // namespace qv
