// What the start-up panel, the title and the About screen share: the starry backdrop, and the logo
// in each alphabet.
#pragma once

#include "engine/ui/image.h"

namespace qv::TitleArt {

// Adds the scene's camera, and a canvas with `stars` on it, which is returned.
Object& AddBackdrop(Object& root, std::string_view canvasName, const Sprite* stars);
// Adds the logo, which follows the language. It is three times as wide as it is high.
void AddLogo(Object& parent, Vec2 at, float width);

}  // namespace qv::TitleArt
