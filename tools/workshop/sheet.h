// Contact sheets: many boards side by side as one SVG drawing, each with its racks and the floor
// cells that the difficulty marks, for judging a world at a glance.
#pragma once

#include <string>
#include <vector>

#include "workshop/shelf.h"

namespace qv::workshop {

std::string DrawSheet(const std::string& folder, const std::vector<BoardId>& boards,
                      int difficulty);

}  // namespace qv::workshop
