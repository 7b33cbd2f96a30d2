#include "shell/title_art.h"

#include "engine/camera.h"
#include "shell/image_switcher.h"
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

void TitleArt::AddLogo(Object& parent, Vec2 at, float width) {
  Image& logo = ui::Picture(parent, "Logo", "title/logo/title0", {at.x, at.y, width, width / 3});
  logo.object().Add<ImageSwitcher>(logo).ruSprite = LoadSprite("title/logo/title1");
}

}  // namespace qv
