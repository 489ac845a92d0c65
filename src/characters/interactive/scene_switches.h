#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace fb {

/// Switches colliders on some time after the player has passed.
class DelayShowCollider : public Component {
 public:
  void Describe(Description& d) override;
  void WhenStarted() override { SwitchAll(false); }
  void WhenTriggerEntered(Collider& other) override;

  float m_TimeDelay = 0;
  std::vector<Ref<Collider>> m_listCollider;
  Ref<Collider> m_Box;

 private:
  void SwitchAll(bool enabled);
  Sequence ShowLater();
};

/// Shows a border exactly while its own object is switched off.
class GroupObject : public Component {
 public:
  void Describe(Description& d) override;
  void WhenEnabled() override { ShowBorder(false); }
  void WhenDisabled() override { ShowBorder(true); }

  Ref<SceneObject> m_ObjectBoderNext;

 private:
  void ShowBorder(bool shown);
};

}  // namespace fb
