/*
 * Builds a hidden blocker panel on the fade canvas and gives it to a Loader, which the root's
 * LoaderController drives.
 */
#include "shell/loading_scene.h"

#include "shell/loader_controller.h"
#include "shell/ui.h"

namespace qv {

void BuildLoadingScene(Object& root) {
  Object& canvas = Canvas::Create(root, "LoadingCanvas", CanvasOrder::Fade).object();
  Object& panel = ui::Blocker(canvas, "FadePanel").Hidden();
  root.Add<LoaderController>(canvas.Add<Loader>(*panel.Get<Image>()));
}

}  // namespace qv
