#pragma once

#include "characters/states/anim_state.h"
#include "platform/scene/sequence.h"

namespace fb {

/// Steps onto an object's entry point and works it, as a child of that point.
class AnimStateUseLever : public ActionState<AgentActionUseLever> {
 public:
  enum class E_State { E_PREPARING_FOR_USE, E_USING };

  using ActionState::ActionState;

  void Release() override;
  bool HandleNewAction(AgentAction& action) override { return Refuse(action); }
  void Update() override;

 private:
  void Start() override;
  void Use();

  E_State State = E_State::E_PREPARING_FOR_USE;
};

/// Moves the character behind a screen fade. The journey goes on even when a hit has ended the state.
class AnimStateTeleport : public ActionState<AgentActionTeleport> {
 public:
  using ActionState::ActionState;

 private:
  void Start() override;
  Sequence Teleport(Ref<fb::Teleport> teleport, bool fadeGui);
};

/// Plays a named clip or a taunt, facing the target.
class AnimStatePlayAnim : public ActionState<AgentAction> {
 public:
  using ActionState::ActionState;

  bool HandleNewAction(AgentAction& action) override { return Action && Refuse<AgentActionPlayAnim>(action); }
  void Update() override;

 private:
  void Start() override;
};

}  // namespace fb
