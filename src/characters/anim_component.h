/*
 * Declares the component that owns a character's animation state machine and drives it once a
 * frame. Deactivate ends the running states, and Activate starts again from idle.
 */
#pragma once

#include <optional>

#include "ai/black_board.h"
#include "characters/anim_fsm.h"
#include "platform/scene/component.h"

namespace fb {

/// Hands the actions that a character's planner posts to its animation state machine.
class AnimComponent : public Component, public IActionHandler {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void WhenStarted() override;
  void EveryFrame() override { FSM.value().UpdateAnimStates(); }
  void HandleAction(AgentAction& action) override;

  void Activate(SceneObject& spawn);
  void Deactivate() { FSM.value().Reset(); }
  void UpdateRotation() {}

  // Empty until WhenCreated, since the machine needs both the animator and the agent.
  std::optional<AnimFSM> FSM;
  Ref<Animator> Animation;
  Ref<Agent> Owner;
  Vec3 RootPosition{};
  E_AnimFSMTypes TypeOfFSM = E_AnimFSMTypes::Player;
};

}  // namespace fb
