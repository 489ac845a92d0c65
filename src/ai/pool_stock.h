#pragma once

#include <array>

#include "ai/object_pool.h"

namespace fb {

/// Gives a pool as many objects as a crowded fight has out at once, so that it need not grow in one.
template <class Kind, class T, class... Arguments>
void Stock(ObjectPool<T>& pool, Arguments... arguments) {
  std::array<T*, 64> stock;
  for (T*& object : stock) object = &pool.template Take<Kind>(arguments...);
  for (T* object : stock) pool.Return(*object);
}

}  // namespace fb
