#pragma once

#include <cstddef>

namespace fb {

/// Gives a class its memory from a pool that keeps freed blocks, so that making and dropping objects in
/// play stops touching the heap once the pool is warm. Main thread only.
struct Pooled {
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size);

  static std::size_t BytesInUse();
};

}  // namespace fb
