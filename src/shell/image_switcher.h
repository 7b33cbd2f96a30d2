// Keeps an image that has lettering drawn into it in the current language.
#pragma once

#include "engine/ui/image.h"

namespace qv {

class ImageSwitcher : public Component {
 public:
  // A language with no sprite of its own shows the one that the image has now.
  explicit ImageSwitcher(Image& image) : image_(image), defaultSprite_(image.sprite) {}

  // One for each language that the lettering is drawn in; null where the image's own will do.
  const Sprite* deSprite = nullptr;
  const Sprite* frSprite = nullptr;
  const Sprite* esSprite = nullptr;
  const Sprite* itSprite = nullptr;
  const Sprite* idSprite = nullptr;
  const Sprite* huSprite = nullptr;
  const Sprite* ruSprite = nullptr;
  const Sprite* roSprite = nullptr;
  const Sprite* ptSprite = nullptr;

 private:
  void OnEnable() override;
  void Switch();

  Image& image_;
  const Sprite* defaultSprite_;
};

}  // namespace qv
