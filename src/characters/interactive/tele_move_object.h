#pragma once

#include <string>

#include "platform/scene/component.h"

namespace fb {

class Animator;

/// A prop, such as a raft, that moves one way when the player steps on it and back the next time.
class TeleMoveObject : public Component {
 public:
  enum class StateTeleMove { State1, State2, None };

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenTriggerEntered(Collider& other) override;

  void Runstate();
  void StateDone();
  void Reset();

  StateTeleMove m_State = StateTeleMove::State1;
  Ref<Animator> m_aim;
  std::string m_ClipState1;
  std::string m_clipState2;
  std::string m_clipDefault;
  bool m_OnlyState1 = false;
  Ref<SceneObject> m_StopMoveCollider;
  /// The first ride is over.
  bool m_endState = false;

 private:
  void Ride(const std::string& clip, StateTeleMove arrival);
  void SetStopper(bool active);
};

}  // namespace fb
