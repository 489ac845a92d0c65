#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace fb {

/// Names the cut bodies of one kind of enemy for its cache.
class ResourceDeath : public Component {
 public:
  void Describe(Description& d) override { d.Field("resourcesDeath", resourcesDeath); }

  /// The path of a body's template for each E_DeadBodyType.
  std::vector<std::string> resourcesDeath;
};

}  // namespace fb
