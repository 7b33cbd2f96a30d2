#include "shell/image_switcher.h"

#include "engine/localization.h"

namespace qv {

void ImageSwitcher::OnEnable() {
  Listen(Localization::LanguageChanged, [this] { Switch(); });
  Switch();
}

void ImageSwitcher::Switch() {
  const auto own = sprites_.find(Localization::instance->language());
  image_.sprite = own == sprites_.end() ? defaultSprite_ : own->second;
}

}  // namespace qv
