// Checks a drawing's clips, so that a slip of the pen stops the build and not an animation.
#pragma once

#include <string>
#include <vector>

namespace qv::bake {

// Throws at the first fault, naming its clip and track.
void CheckClips(const std::string& json, const std::vector<std::string>& parts);

}  // namespace qv::bake
