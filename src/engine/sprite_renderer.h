// Shows a sprite in its own size, with its pivot on the object, and puts whole drawings together
// from their parts. To fill a rectangle, use an Image.
#pragma once

#include "engine/assets.h"
#include "engine/graphic.h"

namespace qv {

// World units to one unit of a drawing, for scenes measured in board cells.
inline constexpr float kCellUnit = 1.0f / 128;

class SpriteRenderer : public Graphic {
 public:
  explicit SpriteRenderer(const Sprite* shown = nullptr, float unitSize = 1)
      : sprite(shown), unit(unitSize) {}

  const Sprite* sprite;
  float unit;
  bool flipX = false;

 private:
  void Paint(Painter& painter, const Placement& at) override;
};

// Adds each part of a drawing to `root` as an object named by its id, with a SpriteRenderer, in the
// drawing's units: scale `root` to size it. Returns them in the order they are drawn.
std::vector<SpriteRenderer*> AddParts(Object& root, std::string_view drawing);

}  // namespace qv
