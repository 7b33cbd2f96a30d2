#include "shell/title_art.h"

#include "engine/camera.h"
#include "engine/localization.h"
#include "shell/ui.h"

namespace qv {

Object& TitleArt::AddBackdrop(Object& root, std::string_view canvasName, const Sprite* stars) {
  root.AddChild("Camera")
      .Add<Camera>(Screen::kCanvasSize.y / 2, Tint(ColorCode::Theme).Resolve())
      .panAndZoom = false;
  Object& canvas = Canvas::Create(root, canvasName, CanvasOrder::Scene).object();
  canvas.AddChild("Stars").Stretched().Add<Image>(stars);
  return canvas;
}

const Sprite* TitleArt::Logo() {
  return LoadSprite(Localization::instance->language() == "ru" ? "title/logo/title1"
                                                               : "title/logo/title0");
}

}  // namespace qv
