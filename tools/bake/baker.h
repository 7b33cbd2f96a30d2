// The whole asset build: every source under assets/ goes to its place in one of the two bundles.
// docs/assets.md says what becomes of each.
#pragma once

#include "files.h"

namespace qv::bake {

struct Setup {
  Path assets;
  Path scripts;  // The folder of render_song.sh and render_effect.sh.
  Path font;
  Path cache;
  Path out;
  std::string version;  // Of the baker; art cached by another is baked again.
};

// Returns how many drawings, atlases and sounds were not in the cache. A bad source throws, with
// its name and the reason, and leaves the bundles as they were.
int Bake(const Setup& setup);

}  // namespace qv::bake
