#pragma once

#include "characters/effects/combat_effects_manager.h"
#include "characters/states/anim_state.h"

namespace fb {

/// Shoots one arrow, tracking the target before and after.
class AnimStateAttackBow : public ActionState<AgentActionAttack> {
 public:
  using ActionState::ActionState;

  void OnDeactivate() override;
  bool HandleNewAction(AgentAction& action) override { return Replace(action); }
  void Update() override;

 private:
  void Start() override;
  void Shoot();

  float FireTime = 0;
};

/// The mini-boss's charge. It rolls straight on until it runs into something or reaches an edge.
class AnimStateAttackRoll : public ActionState<AgentActionAttackRoll> {
 public:
  enum class E_State { Prepare, Roll, End };

  using ActionState::ActionState;

  void OnDeactivate() override;
  bool HandleNewAction(AgentAction& action) override { return Refuse(action); }
  void Update() override;

 private:
  void Start() override;
  void Prepare();
  void Roll();
  void StandUp();
  void ReturnEffect();

  float NoHitTimer = 0;
  CombatEffectsManager::CacheData* Effect = nullptr;
  E_State State = E_State::Prepare;
};

/// The double swordsman's spin, which homes in on the player. Once it has been stopped it is harmless.
class AnimStateAttackWhirl : public ActionState<AgentActionAttackWhirl> {
 public:
  using ActionState::ActionState;

  void OnDeactivate() override;
  void Update() override;

 private:
  void Start() override;
  void Charge();
  void ReturnEffect();

  bool MoveOk = false;
  CombatEffectsManager::CacheData* Effect = nullptr;
  float TimeToStartEffect = 0;
  float TimeToEndEffect = 0;
  float NoHitTimer = 0;
};

}  // namespace fb
