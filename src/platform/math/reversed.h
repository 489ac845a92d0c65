#pragma once

#include <iterator>

namespace fb {

/// For a loop from the last item to the first. The standard library's view is beyond Debian 12's clang-tidy.
template <class List>
auto Reversed(const List& list) {
  struct Range {
    auto begin() const { return first; }
    auto end() const { return last; }
    decltype(std::rbegin(list)) first, last;
  };
  return Range{std::rbegin(list), std::rend(list)};
}

}  // namespace fb
