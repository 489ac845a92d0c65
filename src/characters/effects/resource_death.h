#pragma once

#include <string>
#include <vector>

#include "platform/content/description.h"

namespace fb {

struct ResourceDeath {
  void Describe(Description& d) { d.Field("resourcesDeath", resourcesDeath); }

  /// The path of a body's template for each E_DeadBodyType.
  std::vector<std::string> resourcesDeath;
};

}  // namespace fb
