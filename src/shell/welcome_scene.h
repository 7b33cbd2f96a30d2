// The scene "Welcome": the title screen.
#pragma once

namespace qv {

class Object;

void BuildWelcomeScene(Object& root);

}  // namespace qv
