// The "+1" that floats up from an item as it is picked, fades, and is gone after a second.
#pragma once

#include "engine/sprite_renderer.h"

namespace qv {

class BlueGlimoController : public Component {
 public:
  // Shows a new sign over a dropped item's object, in a ColorCode.
  static void ShowOver(const Object& item, int colorCode);

  explicit BlueGlimoController(SpriteRenderer& image) : image_(image) {}

  void SetColor(int colorCode);

 private:
  void Update() override;

  SpriteRenderer& image_;
  float count_ = 0;
};

}  // namespace qv
