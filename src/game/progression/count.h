#pragma once

#include "platform/math/saturated.h"

namespace fb {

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
