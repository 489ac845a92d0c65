#pragma once

#include <algorithm>
#include <climits>

namespace fb {

/// The value, stopped at the ends of the range of int: a count that was saved can be anything up to them,
/// and wrapping round would turn it negative.
constexpr int Saturated(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
constexpr int SaturatedSum(int count, int amount) { return Saturated(0LL + count + amount); }

}  // namespace fb
