/*
 * Looks the current language up in a table of sprite members and sets the image, once on enabling
 * and again at each language change.
 */
#include "shell/image_switcher.h"

#include <algorithm>
#include <string_view>

#include "engine/localization.h"

namespace qv {
namespace {

struct LanguageSprite {
  std::string_view language;
  const Sprite* ImageSwitcher::*sprite;
};
constexpr LanguageSprite kLanguageSprites[] = {
    {"de", &ImageSwitcher::deSprite}, {"fr", &ImageSwitcher::frSprite},
    {"es", &ImageSwitcher::esSprite}, {"it", &ImageSwitcher::itSprite},
    {"id", &ImageSwitcher::idSprite}, {"hu", &ImageSwitcher::huSprite},
    {"ru", &ImageSwitcher::ruSprite}, {"ro", &ImageSwitcher::roSprite},
    {"pt", &ImageSwitcher::ptSprite}};

}  // namespace

void ImageSwitcher::OnEnable() {
  Listen(Localization::LanguageChanged, [this] { Switch(); });
  // The event tells of later changes; this call covers the language already set.
  Switch();
}

void ImageSwitcher::Switch() {
  const auto own = std::ranges::find(kLanguageSprites, Localization::instance->language(),
                                     &LanguageSprite::language);
  // Both a language outside the table, such as English, and a listed one whose sprite is null end
  // up with the default.
  const Sprite* sprite = own == std::end(kLanguageSprites) ? nullptr : this->*own->sprite;
  image_.sprite = sprite ? sprite : defaultSprite_;
}

}  // namespace qv
