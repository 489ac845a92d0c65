#pragma once

#include "ai/agent.h"
#include "ai/goap_goal.h"

namespace fb {

/// A goal that wants a few keys, and whose highest relevancy and rest are values of the blackboard.
class TunedGoal : public GOAPGoal {
 public:
  TunedGoal(E_GOAPGoals type, Agent& owner)
      : GOAPGoal(type, owner), Board(owner.BlackBoard), State(owner.WorldState) {}

  void SetWSSatisfactionForPlanning(WorldState& state) const override { state.Apply(wanted_); }
  bool IsWSSatisfiedForPlanning(const WorldState& state) const override {
    return wanted_.IsSatisfiedBy(state);
  }
  float GetMaxRelevancy() const override { return *maxRelevancy_; }
  float CalculateGoalRelevancy() override { return GoalRelevancy = Applies() ? Urge() : 0; }
  void SetDisableTime() override { NextEvaluationTime = Time::SinceLevelLoad() + *delay_; }
  bool IsSatisfied() const override { return IsPlanFinished(); }

 protected:
  /// Both numbers are read anew each time, so they must outlive the goal.
  void Want(const WorldState& wanted, const float* maxRelevancy, const float* delay) {
    wanted_ = wanted;
    maxRelevancy_ = maxRelevancy;
    delay_ = delay;
  }

  virtual bool Applies() const = 0;
  /// Its relevancy while it applies.
  virtual float Urge() const { return GetMaxRelevancy(); }
  bool IsCurrent() const { return Owner.CurrentGOAPGoal() == this; }

  BlackBoard& Board;
  WorldState& State;

 private:
  WorldState wanted_;
  const float* maxRelevancy_ = nullptr;
  const float* delay_ = nullptr;
};

/// One that ends as soon as its keys hold, however far its plan has come.
class WatchingGoal : public TunedGoal {
 public:
  using TunedGoal::TunedGoal;

  bool IsSatisfied() const override { return IsWSSatisfiedForPlanning(State); }
};

}  // namespace fb
