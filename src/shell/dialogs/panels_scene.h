// The overlay "Panels": the dialogs, and the panel that covers the start-up.
#pragma once

namespace qv {

class Object;

void BuildPanelsScene(Object& root);

}  // namespace qv
