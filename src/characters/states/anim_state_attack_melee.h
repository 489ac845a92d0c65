#pragma once

#include "characters/states/anim_state.h"

namespace fb {

/// A sword attack: turns, closes in, and strikes whenever the clip's events say so.
class AnimStateAttackMelee : public ActionState<AgentActionAttack> {
 public:
  enum class E_State { E_PREPARING, E_ATTACKING, E_FINISHED };

  using ActionState::ActionState;

  void OnActivate(AgentAction* action) override;
  void OnDeactivate() override;
  bool HandleNewAction(AgentAction& action) override;
  void Update() override;

 private:
  void Start() override;
  void Aim();
  bool RollCritical() const;
  void Prepare();
  void PlayAnim();
  void StepSkill();
  void StepBlow();
  void Lunge();
  void Strike();
  void EndAttackPhase();
  void Finish();
  void LeaveAsPlayer();

  const fb::AnimAttackData* AnimAttackData = nullptr;
  float HitTime = 0;
  float AttackPhaseTime = 0;
  /// A skill does not hit again before this.
  float NoHitTimer = 0;
  bool Critical = false;
  bool Knockdown = false;
  E_State State = E_State::E_PREPARING;
  /// A skill's clip may raise the range, and be cut short before it lowers it again.
  float usualWeaponRange_ = 0;
};

}  // namespace fb
