#include "platform/math/number_text.h"

#include <fmt/core.h>

#include <cmath>

namespace fb {

// Seven digits are all that a float holds; more would show the noise of sums such as 0.1 + 0.2.
std::string NumberText(float value) { return fmt::format("{:.7g}", value + 0.0f); }

std::string NumberText(int value) { return std::to_string(value); }

std::string FixedText(double value, int decimals) {
  const double unit = std::pow(10.0, decimals);
  // Adding zero turns a negative zero into a plain one.
  return fmt::format("{:.{}f}", std::round(value * unit) / unit + 0.0, decimals);
}

}  // namespace fb
