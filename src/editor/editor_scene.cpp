#include "editor/editor_scene.h"

namespace qv {

void BuildEditorScene(Object&) {}

}  // namespace qv
