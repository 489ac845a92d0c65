// The block, and the steps that answer a hit. The recorded event picks one of those.
#pragma once

#include "ai/actions/posting_action.h"

namespace fb {

class GOAPActionBlock : public PostingAction<AgentActionBlock> {
 public:
  using PostingAction::PostingAction;

  void Update() override;
  bool ValidateAction() const override;
  void Deactivate() override;

 private:
  ActionTraits Traits() const override;
  void Start() override;

  Posted<AgentActionDamageBlocked> ActionInjuryBlocked;
};

/// Gives way to death as soon as the character has no health left.
class InjuryAction : public PostingAction<AgentActionInjury> {
 public:
  using PostingAction::PostingAction;

  bool ValidateContextPreconditions(const Agent&) const override;
  bool ValidateAction() const override;

 protected:
  ActionTraits Traits() const override;
  bool IsHurt() const;
  void SendInjury();
};

/// A further hit starts it over.
class GOAPActionInjury : public InjuryAction {
 public:
  using InjuryAction::InjuryAction;

  void Update() override;
  void Deactivate() override;

 private:
  void Start() override;

  /// When the hit that it answers was recorded.
  float WorldStateTime = 0;
};

/// The boss strikes back after every third injury of its life.
class GOAPActionInjuryDirize : public InjuryAction {
 public:
  using InjuryAction::InjuryAction;

  void Update() override;
  bool IsActionComplete() const override;
  void Deactivate() override;

 private:
  void Start() override;
  void CountInjury();

  Posted<AgentActionAttack> ActionAttack;
  int Count = 0;
};

/// Any hit is deadly while the character is down.
class GOAPActionKnockdown : public PostingAction<AgentActionKnockdown> {
 public:
  using PostingAction::PostingAction;

  bool ValidateContextPreconditions(const Agent&) const override;
  void Update() override;
  void Deactivate() override;

 private:
  ActionTraits Traits() const override;
  void Start() override;

  Posted<AgentActionDeath> ActionKill;
};

class GOAPActionDeath : public PostingAction<AgentActionDeath> {
 public:
  using PostingAction::PostingAction;

  bool ValidateContextPreconditions(const Agent&) const override;

 private:
  ActionTraits Traits() const override;
  void Start() override;
};

}  // namespace fb
