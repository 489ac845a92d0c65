// The steps that move and turn a character.
#pragma once

#include "ai/actions/posting_action.h"

namespace fb {

/// Follows the joystick.
class GOAPActionMove : public PostingAction<AgentActionMove> {
 public:
  using PostingAction::PostingAction;

  // Activate is final in the base and has already run Start by the time a frame reaches this, so
  // Action holds whatever Start posted, or nothing if it posted nothing.
  void Update() override;
  void Deactivate() override;

 private:
  // InitAction copies these values into the planner's fields. A change to them takes effect only
  // when InitAction runs again.
  ActionTraits Traits() const override;
  void Start() override;
};

// Common base of the two steps below that run to a point. It leaves Traits and Start pure, so it
// can't be created on its own.
class GoToAction : public PostingAction<AgentActionGoTo> {
 public:
  using PostingAction::PostingAction;

 protected:
  void SendTo(const Vec3& position, E_MotionType motion);

  // Starts as the zero vector. Activate forgets only the posted action, so a position from an
  // earlier run stays here until it is overwritten.
  Vec3 FinalPos{};
};

/// Runs to a lever.
class GOAPActionGoTo : public GoToAction {
 public:
  using GoToAction::GoToAction;

  bool ValidateContextPreconditions(const Agent& ai) const override;
  void Update() override;
  void Deactivate() override;

 private:
  ActionTraits Traits() const override;
  void Start() override;
};

/// Sprints to where the target was within reach when the step began.
class GOAPActionGoToMeleeRange : public GoToAction {
 public:
  using GoToAction::GoToAction;

  // Replaces the base test, so the alwaysValid trait counts for this step only if the override
  // asks for it.
  bool ValidateAction() const override;
  bool IsActionComplete() const override;
  void Deactivate() override;

 private:
  ActionTraits Traits() const override;
  // LivingTarget may return null, and OffsetToTarget dereferences the desired target without a
  // check, so a target has to be made sure of before the offset is taken.
  void Start() override;
  bool EndedOutOfReach() const;
};

/// A move that keeps facing the target.
class CombatMoveAction : public PostingAction<AgentActioCombatMove> {
 public:
  using PostingAction::PostingAction;

 protected:
  void Send(E_MoveType way, E_MotionType motion, float distance, float minDistanceToTarget);
  void Strafe(E_MoveType way);
};

class GOAPActionCombatMoveToRight : public CombatMoveAction {
 public:
  using CombatMoveAction::CombatMoveAction;

 private:
  ActionTraits Traits() const override;
  void Start() override;
};

class GOAPActionCombatMoveToLeft : public CombatMoveAction {
 public:
  using CombatMoveAction::CombatMoveAction;

 private:
  ActionTraits Traits() const override;
  void Start() override;
};

/// Into combat range or out of it.
class RangeChangeAction : public CombatMoveAction {
 public:
  using CombatMoveAction::CombatMoveAction;

  void Deactivate() override;

 protected:
  void Advance(E_MotionType motion, float distance);
  void Retreat(E_MotionType motion, float distance);
};

class GOAPActionCombatMoveForward : public RangeChangeAction {
 public:
  using RangeChangeAction::RangeChangeAction;

  bool ValidateAction() const override;

 protected:
  // Protected where the other steps keep it private, so that the running variant can call it as
  // well as override it.
  ActionTraits Traits() const override;
  void Start() override;
};

class GOAPActionCombatRunForward : public GOAPActionCombatMoveForward {
 public:
  using GOAPActionCombatMoveForward::GOAPActionCombatMoveForward;

  // The range test in ValidateAction is inherited from the walking step. Only this precondition,
  // the traits and the start differ.
  bool ValidateContextPreconditions(const Agent& ai) const override;

 private:
  ActionTraits Traits() const override;
  void Start() override;
};

class GOAPActionCombatMoveBackward : public RangeChangeAction {
 public:
  using RangeChangeAction::RangeChangeAction;

 protected:
  ActionTraits Traits() const override;
  void Start() override;
};

// Overrides no Traits, so the planner sees the same cost, needs and effects as for the walking
// step. What sets the two apart is the context precondition, the validation and the start.
class GOAPActionCombatRunBackward : public GOAPActionCombatMoveBackward {
 public:
  using GOAPActionCombatMoveBackward::GOAPActionCombatMoveBackward;

  bool ValidateContextPreconditions(const Agent& ai) const override;
  bool ValidateAction() const override;

 private:
  void Start() override;
};

class GOAPActionLookAtTarget : public PostingAction<AgentActionRotate> {
 public:
  using PostingAction::PostingAction;

  bool ValidateContextPreconditions(const Agent&) const override;

 private:
  ActionTraits Traits() const override;
  void Start() override;

  // Built once together with the step and kept, so every use of it asks for the same EnemyLost
  // fact.
  Fact Query = Fact::QueryFor(E_EventTypes::EnemyLost);
};

/// The player's roll. An order that comes in meanwhile adds another.
class GOAPActioOrderDodge : public PostingAction<AgentActionRoll> {
 public:
  using PostingAction::PostingAction;

  void Update() override;
  void Deactivate() override;

 private:
  ActionTraits Traits() const override;
  void Start() override;
};

// Posts the same kind of AgentAction as the dodge above, but each step tracks its own through its
// own Action member.
class GOAPActionRollToTarget : public PostingAction<AgentActionRoll> {
 public:
  using PostingAction::PostingAction;

  bool ValidateContextPreconditions(const Agent&) const override;
  void Deactivate() override;

 private:
  ActionTraits Traits() const override;
  void Start() override;
};

}  // namespace fb
