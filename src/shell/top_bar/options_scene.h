// The overlay "Options": the top bar, its menu and the buttons that hang from it.
#pragma once

namespace qv {

class Object;

void BuildOptionsScene(Object& root);

}  // namespace qv
