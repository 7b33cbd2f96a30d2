// The overlay "Loading": the scene loader and the panel it fades behind.
#pragma once

namespace qv {

class Object;

void BuildLoadingScene(Object& root);

}  // namespace qv
