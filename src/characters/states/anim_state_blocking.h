#pragma once

#include "characters/states/anim_state.h"

namespace fb {

/// An enemy's guard. It gives ground with every hit, and ends in its time or when it is broken.
class AnimStateBlocking : public ActionState<AgentActionBlock> {
 public:
  enum class E_State { E_START, E_BLOCK, E_BLOCK_HIT, E_END };

  using ActionState::ActionState;

  void OnDeactivate() override;
  bool HandleNewAction(AgentAction& action) override;
  void Update() override;

 private:
  void Start() override;
  float Enter(E_State state, E_BlockState clip, E_MotionType motion);
  void TakeHit(bool breaksBlock);
  void NextPhase();

  PoolRef<AgentActionDamageBlocked> ActionDamageBlocked;
  float BlockEndTime = 0;
  E_State State = E_State::E_START;
};

}  // namespace fb
