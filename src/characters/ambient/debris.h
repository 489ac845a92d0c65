#pragma once

#include "platform/scene/component.h"

namespace fb {

class ObjectTemplate;

class SelfDestruct : public Component {
 public:
  void Describe(Description& d) override;
  void WhenStarted() override;

  /// Seconds; with 0 the object stays.
  float selfdestruct_in = 4;
};

/// Gives its object's rigid body one push.
class ForceOnStart : public Component {
 public:
  void Describe(Description& d) override;
  void WhenStarted() override;

  Vec3 force{};
  Vec3 relativeForce{};
};

/// Gives way to its wrecked version when Space is held.
class Destructible : public Component {
 public:
  void Describe(Description& d) override;
  void EveryFrame() override;

  Asset<ObjectTemplate> destroyedVersion;
};

}  // namespace fb
