// The steps that strike.
#pragma once

#include "ai/actions/posting_action.h"

namespace fb {

/// Posts the animation set's attack of that type, aimed straight ahead.
void PostAttackAhead(Posted<AgentActionAttack>& action, Agent& owner, E_AttackType type);

/// An enemy's ordinary attack, for which it must be armed, facing the target and within reach.
class AttackAction : public PostingAction<AgentActionAttack> {
 public:
  using PostingAction::PostingAction;

 protected:
  ActionTraits Traits() const override;
  void Send(E_AttackType type, const Vec3& direction, Ref<Agent> target);
};

class GOAPActionAttackMeleeOnce : public AttackAction {
 public:
  using AttackAction::AttackAction;

 private:
  void Start() override;
};

/// Two or three blows, each as soon as the one before allows it.
class GOAPActionAttackMeleeTwoSwords : public AttackAction {
 public:
  using AttackAction::AttackAction;

  void Update() override;
  bool IsActionComplete() const override;

 private:
  void Start() override;
  void SendNext();

  /// Those still to be sent.
  int NumberOfAttacks = 0;
  E_AttackType CurrentAttacktype = E_AttackType::X;
};

class GOAPActionAttackBow : public AttackAction {
 public:
  using AttackAction::AttackAction;

 private:
  void Start() override;
};

class GOAPActionAttackWhirl : public PostingAction<AgentActionAttackWhirl> {
 public:
  using PostingAction::PostingAction;

  bool ValidateContextPreconditions(const Agent&) const override;
  void Deactivate() override;

 private:
  ActionTraits Traits() const override;
  void Start() override;
};

class GOAPActionAttackRoll : public PostingAction<AgentActionAttackRoll> {
 public:
  using PostingAction::PostingAction;

  bool ValidateContextPreconditions(const Agent&) const override;
  void Deactivate() override;

 private:
  ActionTraits Traits() const override;
  void Start() override;
};

class GOAPActionAttackBerserk : public AttackAction {
 public:
  using AttackAction::AttackAction;

  bool ValidateContextPreconditions(const Agent&) const override;
  void Deactivate() override;

 protected:
  ActionTraits Traits() const override;
  void Start() override;
};

/// A berserk attack out of a block.
class GOAPActionAttackCounter : public GOAPActionAttackBerserk {
 public:
  using GOAPActionAttackBerserk::GOAPActionAttackBerserk;

  bool ValidateContextPreconditions(const Agent&) const override;

 private:
  ActionTraits Traits() const override;
  void Start() override;
};

/// A taunt and then the boss's great blow. No hit staggers it until that has fallen.
class GOAPActionAttackBossSpecial : public PostingAction<AgentActionAttack> {
 public:
  using PostingAction::PostingAction;

  bool ValidateContextPreconditions(const Agent&) const override;
  void Update() override;
  void Deactivate() override;

 private:
  ActionTraits Traits() const override;
  void Start() override;

  Posted<AgentActionPlayIdleAnim> ActionTount;
};

/// One step of the player's combo. The next step cuts it short once its blow has been dealt.
class GOAPActionOrderAttack : public PostingAction<AgentActionAttack> {
 public:
  using PostingAction::PostingAction;

  bool IsActionComplete() const override;
  void Deactivate() override;

 private:
  ActionTraits Traits() const override;
  void Start() override;
  void Shout();
  Ref<Agent> GetBestTarget() const;
  float Score(const Agent& enemy) const;

  Ref<Agent> LastAttacketTarget;
};

}  // namespace fb
