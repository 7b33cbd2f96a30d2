#include "bench/allocations.h"

#include <cstddef>

namespace {

thread_local std::int64_t count = 0;

}  // namespace

std::int64_t qv::AllocationsSoFar() { return count; }

extern "C" {

#ifdef __SANITIZE_ADDRESS__

// The sanitizer keeps its own allocator, and calls this after each request.
void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++count; }

#else

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t items, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

void* malloc(std::size_t size) {
  ++count;
  return __libc_malloc(size);
}

void* calloc(std::size_t items, std::size_t size) {
  ++count;
  return __libc_calloc(items, size);
}

void* realloc(void* memory, std::size_t size) {
  ++count;
  return __libc_realloc(memory, size);
}

#endif

}  // extern "C"
