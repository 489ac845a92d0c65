#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace fb {

/// What all enemies of a level share.
class MissionBlackBoard : public Component {
 public:
  static inline Ref<MissionBlackBoard> Instance;

  void WhenCreated() override { Instance = this; }
  void Reset() { LastAttackTime = 0; }

  /// When any of them last decided to attack, on the level's clock.
  float LastAttackTime = 0;
  std::vector<Ref<SceneObject>> EnemiesTransform;
};

}  // namespace fb
