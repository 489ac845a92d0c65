#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/data.h"

namespace fb {

/// Collects what a component finds wrong with its scene values (Component::Check). The baker reports each
/// complaint with the file and line of the component.
class ContentCheck {
 public:
  void Require(bool holds, std::string_view complaint) {
    if (!holds) complaints.emplace_back(complaint);
  }
  /// A reference or asset that the code uses without a test.
  template <class Reference>
  void RequireSet(const Reference& reference, std::string_view field) {
    Require(static_cast<bool>(reference), std::string(field) + " must be set");
  }
  template <class List>
  void RequireAtLeast(const List& list, std::size_t least, std::string_view field) {
    Require(list.size() >= least,
            std::string(field) + " needs at least " + std::to_string(least) + " entries");
  }

  std::vector<std::string> complaints;
};

}  // namespace fb
