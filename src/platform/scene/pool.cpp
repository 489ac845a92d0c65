#include "platform/scene/pool.h"

#include <memory_resource>

namespace fb {
namespace {

std::size_t bytesInUse = 0;

std::pmr::memory_resource& Memory() {
#ifdef __SANITIZE_ADDRESS__
  // Reused blocks would hide stale pointers from the sanitizer.
  return *std::pmr::new_delete_resource();
#else
  // Never destroyed, because other statics still hold blocks when the program ends.
  static union Lasting {
    Lasting() : pool({.max_blocks_per_chunk = 64, .largest_required_pool_block = 8192}) {}
    ~Lasting() {}
    std::pmr::unsynchronized_pool_resource pool;
  } lasting;
  return lasting.pool;
#endif
}

}  // namespace

void* Pooled::operator new(std::size_t size) {
  bytesInUse += size;
  return Memory().allocate(size);
}

void Pooled::operator delete(void* block, std::size_t size) {
  bytesInUse -= size;
  Memory().deallocate(block, size);
}

std::size_t Pooled::BytesInUse() { return bytesInUse; }

}  // namespace fb
