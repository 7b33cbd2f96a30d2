// Counts the calling thread's requests for memory, whether by `new` or by a library's malloc.
#pragma once

#include <cstdint>

namespace qv {

std::int64_t AllocationsSoFar();

}  // namespace qv
