#pragma once

#include "platform/scene/component.h"

namespace fb {

class Agent;
class Image;

/// The health bar that floats over a boss.
class HealthBossUI : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenEnabled() override;
  void EveryFrame() override;

  void UpdateBarHP();

  Ref<Image> m_Fill;
  Ref<Agent> m_thisagent;
  Ref<SceneObject> m_HPBar;
};

}  // namespace fb
