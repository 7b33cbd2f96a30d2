// Turns a recipe into a level: it grows many boards, throws out those that thoughtless play wins or
// whose modifiers are not proved needed, and keeps the best looking of the rest.
#pragma once

#include "workshop/recipe.h"

namespace qv::workshop {

// The same recipe always gives the same level. Throws std::runtime_error when no board passes.
Level Compose(const Recipe& recipe);

}  // namespace qv::workshop
