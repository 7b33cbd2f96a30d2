/*
 * Builds the overlay's canvas, picture and hit area, then adds TopBar before the OptionsController
 * that keeps a reference to it.
 */
#include "shell/top_bar/options_scene.h"

#include "shell/small_components.h"
#include "shell/top_bar/options_controller.h"
#include "shell/top_bar/top_bar.h"

namespace qv {

void BuildOptionsScene(Object& root) {
  Object& canvas = Canvas::Create(root, "OptionsCanvas", CanvasOrder::TopBar).object();
  ui::Picture(canvas, "Bar", "ui/kit/topBar", {0, 865, 1080, 190}, ui::kSheet);
  // The area runs from kTopBarEdge to the canvas top, so its centre lies half its height above
  // that edge.
  const float height = Screen::kCanvasSize.y / 2 - ui::kTopBarEdge;
  ui::Group(canvas, "BarArea", {0, ui::kTopBarEdge + height / 2, Screen::kCanvasSize.x, height})
      .Tagged(ui::kButtonTag)
      .Add<HitArea>();
  canvas.Add<OptionsController>(canvas.Add<TopBar>(canvas));
  canvas.Add<OptionsCanvasAddon>();
}

}  // namespace qv
