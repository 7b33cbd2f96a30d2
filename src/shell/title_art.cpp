/*
 * Both functions build under an object that the caller passes in and keep no state. AddBackdrop
 * makes a camera that does not pan or zoom and a canvas filled by the stars; AddLogo hands the
 * second picture to an ImageSwitcher.
 */
#include "shell/title_art.h"

#include "engine/camera.h"
#include "shell/image_switcher.h"
#include "shell/ui.h"

namespace qv {
namespace {

// The default, and the Cyrillic one.
constexpr const char* titleImages[] = {"title/logo/title0", "title/logo/title1"};

}  // namespace

Object& TitleArt::AddBackdrop(Object& root, std::string_view canvasName, const Sprite* stars) {
  root.AddChild("Camera")
      .Add<Camera>(Screen::kCanvasSize.y / 2, Tint(ColorCode::Theme).Resolve())
      .panAndZoom = false;
  Object& canvas = Canvas::Create(root, canvasName, CanvasOrder::Scene).object();
  canvas.AddChild("Stars").Stretched().Add<Image>(stars);
  return canvas;
}

void TitleArt::AddLogo(Object& parent, Vec2 at, float width) {
  // A width of 900 gives a height of 300.
  Image& quorvindelTitle =
      ui::Picture(parent, "Logo", titleImages[0], {at.x, at.y, width, width / 3});
  quorvindelTitle.object().Add<ImageSwitcher>(quorvindelTitle).ruSprite =
      LoadSprite(titleImages[1]);
}

}  // namespace qv
