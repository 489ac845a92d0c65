#pragma once

#include "characters/states/anim_state.h"
#include "characters/states/lying_room.h"

namespace fb {

/// A flinch with a push. An enemy also turns towards its attacker.
class AnimStateInjury : public ActionState<AgentActionInjury> {
 public:
  using ActionState::ActionState;

  void OnActivate(AgentAction* action) override;
  void OnDeactivate() override;
  bool HandleNewAction(AgentAction& action) override { return Replace(action); }
  void Update() override;

 private:
  void Start() override;

  /// Units a second, at the start of the push.
  Vec3 Impuls{};
};

/// The final boss's flinch, which grows with up to three hits in a row.
class AnimStateInjuryPhased : public ActionState<AgentActionInjury> {
 public:
  using ActionState::ActionState;

  void OnActivate(AgentAction* action) override;
  void OnDeactivate() override;
  bool HandleNewAction(AgentAction& action) override;
  void Update() override;

 private:
  void Start() override;

  int CurrentPhase = 0;
};

/// It never ends, and leaves its action open.
class AnimStateDeath : public ActionState<AgentActionDeath> {
 public:
  using ActionState::ActionState;

  void OnDeactivate() override { Action = nullptr; }
  void Release() override {}
  bool HandleNewAction(AgentAction& action) override { return Refuse(action); }
  void Update() override;

 private:
  void Start() override;

  LyingFigures Figures;
};

/// Falls, lies and gets up, or dies on the ground.
class AnimStateKnockdown : public ActionState<AgentActionKnockdown> {
 public:
  enum class E_State { Start, Loop, Fatality, Death, End };

  using ActionState::ActionState;

  void OnDeactivate() override;
  bool HandleNewAction(AgentAction& action) override;
  void Update() override;

 private:
  void Start() override;
  float Enter(E_State state, E_KnockdownState clip, float fadeInTime = 0.05f);
  void NextPhase();

  float KnockdownEndTime = 0;
  E_State State = E_State::Start;
  LyingFigures Figures;
};

}  // namespace fb
