#pragma once

#include <optional>
#include <string>

#include "ai/goap_plan.h"
#include "ai/world_state.h"

namespace fb {

/// Something that a character may want. After it has been pursued it rests for a while.
class GOAPGoal {
 public:
  GOAPGoal(E_GOAPGoals type, Agent& owner) : Owner(owner), GoalType(type) {}
  virtual ~GOAPGoal() = default;

  /// Writes what a plan must reach.
  virtual void SetWSSatisfactionForPlanning(WorldState& state) const = 0;
  virtual bool IsWSSatisfiedForPlanning(const WorldState& state) const = 0;
  virtual float GetMaxRelevancy() const = 0;
  /// Stores it in `GoalRelevancy` too.
  virtual float CalculateGoalRelevancy() = 0;
  virtual void SetDisableTime();
  virtual bool ReplanRequired() const { return false; }
  virtual bool IsSatisfied() const = 0;
  virtual bool IsDisabled() const;
  virtual void InitGoal() = 0;
  virtual bool Activate(const GOAPPlan& plan);
  virtual void ReplanReset();
  virtual void Reset();
  virtual void Deactivate();
  virtual bool IsPlanValid() const { return Plan && Plan->IsPlanValid(); }
  virtual void HandlePlanBuildFailure() { ClearGoalRelevancy(); }

  void ClearGoalRelevancy() { GoalRelevancy = 0; }
  /// Runs the plan. False when there is none, or its next step cannot start.
  bool UpdateGoal();
  bool IsPlanInterruptible() const { return !Plan || Plan->IsPlanStepInterruptible(); }
  bool IsPlanFinished() const { return !Plan || Plan->IsDone(); }
  static bool isGroundThere(const Vec3& position);
  std::string ToString() const;

  Agent& Owner;
  const E_GOAPGoals GoalType;
  std::string_view ClassName = "GOAPGoal";
  float GoalRelevancy = 0;
  bool Active = false;
  /// It interrupts any other goal.
  bool Critical = false;
  std::optional<GOAPPlan> Plan;
  /// The end of its rest, on the level's clock.
  float NextEvaluationTime = 0;
  int UID = 0;

 private:
  static inline int id = 0;
};

}  // namespace fb
