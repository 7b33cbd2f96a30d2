// The overlay "Editor": the panels of the level editor.
#pragma once

namespace qv {

class Object;

void BuildEditorScene(Object& root);

}  // namespace qv
