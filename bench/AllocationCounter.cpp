#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
long allocations = 0;
}  // namespace

long AllocationCount() { return allocations; }

// Kept out of line: g++ 12 otherwise sees free() meet a pointer from new
// where callers get inlined, and warns about a mismatch that is not one.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
