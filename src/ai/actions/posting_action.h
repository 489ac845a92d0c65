#pragma once

#include "ai/agent.h"
#include "ai/goap_action.h"

namespace fb {

/// The AgentAction that a planner action has posted last. One that is back in its pool has ended.
template <class Kind>
class Posted {
 public:
  /// Takes one from the pool, lets `fill` set it up and hands it to the animation side.
  template <class Fill>
  void Post(BlackBoard& board, Fill fill) {
    Kind& action = AgentActionFactory::Create<Kind>();
    fill(action);
    action_ = &action;
    board.ActionAdd(action);
  }
  void Post(BlackBoard& board) {
    Post(board, [](Kind&) {});
  }
  void Forget() { action_ = nullptr; }

  bool IsRunning() const { return action_ && action_->IsActive(); }
  bool HasEnded() const { return action_ ? !action_->IsActive() : action_.IsExpired(); }
  bool WasPosted() const { return IsRunning() || HasEnded(); }
  bool HasFailed() const { return action_ && action_->IsFailed(); }
  bool IsAttackPhaseDone() const { return action_ ? action_->AttackPhaseDone : action_.IsExpired(); }

 private:
  PoolRef<Kind> action_;
};

/// What the search knows about an action.
struct ActionTraits {
  float cost = 0;
  int precedence = 0;
  bool interruptible = true;
  /// A plan goes on even when the animation side refuses this step.
  bool alwaysValid = false;
  WorldState needs{};
  WorldState gives{};
};

/// A step that posts an AgentAction and lasts as long as that does.
template <class Kind>
class PostingAction : public GOAPAction {
 public:
  PostingAction(E_GOAPAction type, Agent& owner)
      : GOAPAction(type, owner), Board(owner.BlackBoard), State(owner.WorldState) {}

  void InitAction() final {
    const ActionTraits traits = Traits();
    Cost = traits.cost;
    Precedence = traits.precedence;
    Interruptible = traits.interruptible;
    alwaysValid_ = traits.alwaysValid;
    WorldPreconditions = traits.needs;
    WorldEffects = traits.gives;
  }
  void Activate() final {
    Action.Forget();
    Start();
  }
  bool ValidateAction() const override { return alwaysValid_ || !Action.HasFailed(); }
  bool IsActionComplete() const override { return Action.HasEnded(); }

 protected:
  virtual ActionTraits Traits() const = 0;
  virtual void Start() = 0;

  template <class Fill>
  void Post(Fill fill) {
    Action.Post(Board, fill);
  }
  /// The desired target, unless it is dead.
  Ref<Agent> LivingTarget() const {
    return Board.DesiredTarget && Board.DesiredTarget->IsAlive() ? Board.DesiredTarget : nullptr;
  }
  Vec3 OffsetToTarget() const { return Board.DesiredTarget->Position() - Owner.Position(); }

  BlackBoard& Board;
  WorldState& State;
  Posted<Kind> Action;

 private:
  bool alwaysValid_ = false;
};

}  // namespace fb
