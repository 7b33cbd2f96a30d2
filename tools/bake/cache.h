// The results of slow steps, kept on disk under a hash of all that went into them.
// Any number of threads and builds may share one folder, and it may be emptied between builds.
#pragma once

#include <atomic>
#include <functional>

#include "files.h"

namespace qv::bake {

using Blobs = std::vector<std::string>;

class Cache {
 public:
  explicit Cache(Path folder) : folder_(std::move(folder)) {}

  // Calls `make` only if nothing sound is stored under `key`.
  Blobs Get(const std::string& key, const std::function<Blobs()>& make);

  int misses() const { return misses_; }

 private:
  Path folder_;
  std::atomic<int> misses_ = 0;
};

}  // namespace qv::bake
