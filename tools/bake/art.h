// Takes the files of assets/art through the cache to what the sprites bundle holds of them:
// atlas pages, pictures, clips and the index sprites.json.
#pragma once

#include <optional>

#include "archive.h"
#include "cache.h"
#include "cutter.h"

namespace qv::bake {

struct ArtFile {
  std::string source;  // Below assets/.
  std::string key;
  Artwork artwork;  // With its name and atlas filled in.
  std::optional<std::string> clips;
};

// `version` stands for the baker's own code in the cache's keys.
ArtFile LoadArt(const Path& assets, const std::string& source, const std::string& version,
                Cache& cache);

Entries BundleArt(const std::vector<ArtFile>& files, Cache& cache);

}  // namespace qv::bake
