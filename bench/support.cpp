/*
 * Counts the calling thread's heap requests by replacing the C library's allocation functions with
 * versions that add one and pass the call on to its internal ones.
 */
#include "support.h"

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

std::size_t fb::bench::HeapAllocations() { return allocations; }

// Standing in front of the C library's allocator also counts what bypasses operator new.
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

// No counterpart for free is needed, because the blocks still come from the C library's own
// allocator.
void* malloc(std::size_t size) noexcept { return ++allocations, __libc_malloc(size); }
void* calloc(std::size_t count, std::size_t size) noexcept {
  return ++allocations, __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) noexcept { return ++allocations, __libc_realloc(block, size); }
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  return ++allocations, __libc_memalign(alignment, size);
}
}
