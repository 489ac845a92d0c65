/*
 * Evaluates a formula by recursive descent, with one method for each level of precedence: Sum
 * calls Product, Product calls Factor, and Factor calls Number or, for parentheses, Sum again.
 * Each takes its part off the front of `rest_`, and Whole fails if something is left over.
 */
#include "bake/core/formula.h"

#include <fmt/core.h>

#include <charconv>

namespace fb::bake {
namespace {

class Parser {
 public:
  explicit Parser(const Data& formula) : formula_(formula), rest_(formula.AsText()) {}

  double Whole() {
    Take('=');
    const double value = Sum();
    if (!rest_.empty()) Fail();
    return value;
  }

 private:
  // Spaces are dropped even when the sign does not match. Number depends on this, since from_chars
  // does not skip them, and so does the test for leftovers in Whole.
  bool Take(char sign) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  double Sum() {
    double value = Product();
    // The loop works from left to right, so "8 - 3 - 2" gives 3.
    for (bool adds; (adds = Take('+')) || Take('-');) value += adds ? Product() : -Product();
    return value;
  }

  double Product() {
    double value = Factor();
    for (bool times; (times = Take('*')) || Take('/');) value = times ? value * Factor() : value / Factor();
    return value;
  }

  double Factor() {
    if (Take('-')) return -Factor();
    if (!Take('(')) return Number();
    const double value = Sum();
    if (!Take(')')) Fail();
    return value;
  }

  double Number() {
    double value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc{}) Fail();
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return value;
  }

  [[noreturn]] void Fail() const { formula_.Fail('"' + formula_.AsText() + "\" is no formula"); }

  const Data& formula_;
  std::string_view rest_;
};

}  // namespace

Data EvaluateFormula(const Data& formula) {
  // Adding 0.0 turns a negative zero into a plain one, so "-0" is not written. Seven digits hide
  // the rounding of sums such as 0.1 + 0.2.
  return Data(fmt::format("{:.7g}", Parser(formula).Whole() + 0.0), formula.Place());
}

}  // namespace fb::bake
