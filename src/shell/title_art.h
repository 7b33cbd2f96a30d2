// What the title and the About screen share: the starry backdrop, and the logo in each alphabet.
#pragma once

#include "engine/ui/image.h"

namespace qv::TitleArt {

// Adds the scene's camera, and a canvas with `stars` on it, which is returned.
Object& AddBackdrop(Object& root, std::string_view canvasName, const Sprite* stars);
// For the current language.
const Sprite* Logo();

}  // namespace qv::TitleArt
