// Keeps an image that has lettering drawn into it in the current language.
#pragma once

#include <map>
#include <string>

#include "engine/ui/image.h"

namespace qv {

class ImageSwitcher : public Component {
 public:
  using SpritesByLanguage = std::map<std::string, const Sprite*>;

  // A language with no sprite of its own shows the one that the image has now.
  ImageSwitcher(Image& image, SpritesByLanguage sprites)
      : image_(image), defaultSprite_(image.sprite), sprites_(std::move(sprites)) {}

 private:
  void OnEnable() override;
  void Switch();

  Image& image_;
  const Sprite* defaultSprite_;
  SpritesByLanguage sprites_;
};

}  // namespace qv
