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

/// A number that the game counts up, such as a run's statistics, which stops at the largest int.
class Count {
 public:
  constexpr Count(int value = 0) : value_(value) {}
  constexpr operator int() const { return value_; }

  constexpr Count& operator+=(int amount) {
    value_ = SaturatedSum(value_, amount);
    return *this;
  }
  constexpr Count& operator++() { return *this += 1; }

 private:
  int value_;
};

}  // namespace fb
