// Turns the scripts of assets/tutorials into graphs; docs/tutorials.md describes them. A script
// with an unknown action, text, picture, speaker or link is refused with a FatalError that says
// where.
#pragma once

#include <string_view>

#include "tutorial/bindings.h"
#include "tutorial/node.h"

namespace qv {

// The file tutorials/NAME.json of the bundle.
TutorialGraph LoadGraph(std::string_view name, const Bindings& bindings);
TutorialGraph ParseGraph(std::string_view name, std::string_view text, const Bindings& bindings);

}  // namespace qv
