// Fills its object's rectangle with a sprite, or with plain colour when it has none. A sprite with
// slices keeps its borders and stretches its middle; any other keeps its shape unless told not to.
#pragma once

#include "engine/assets.h"
#include "engine/graphic.h"

namespace qv {

class Image : public Graphic {
 public:
  explicit Image(const Sprite* shown = nullptr, Color tint = {}) : sprite(shown) { color = tint; }

  const Sprite* sprite;
  bool preserveAspect = true;
  // How much of it is shown, from the left.
  float fillAmount = 1;

 private:
  void Paint(Painter& painter, const Placement& at) override;
};

}  // namespace qv
