/*
 * Makes the canvas first, because the constructor of the controller takes it.
 */
#include "editor/editor_scene.h"

#include "editor/editor_controller.h"

namespace qv {

void BuildEditorScene(Object& root) {
  Object& canvas = Canvas::Create(root, "EditorCanvas", CanvasOrder::Editor).object();
  root.Add<EditorController>(canvas);
}

}  // namespace qv
