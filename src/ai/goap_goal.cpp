/*
 * Carries a goal from activation to rest: Activate stores its own copy of the plan and starts it,
 * UpdateGoal drives it, and Deactivate drops it and begins the rest.
 */
#include "ai/goap_goal.h"

#include "ai/ground.h"
#include "platform/math/random.h"

namespace fb {

void GOAPGoal::SetDisableTime() { NextEvaluationTime = Time::SinceLevelLoad() + Random::Float(0.1f, 0.2f); }

bool GOAPGoal::IsDisabled() const { return NextEvaluationTime > Time::SinceLevelLoad(); }

bool GOAPGoal::Activate(const GOAPPlan& plan) {
  UID = ++id;
  Active = true;
  Plan = plan;
  return Plan->Activate(Owner);
}

// Leaves GoalRelevancy alone, so a goal that is replanned keeps the value it won with.
void GOAPGoal::ReplanReset() {
  Active = false;
  if (Plan) Plan->Deactivate();
  Plan.reset();
}

void GOAPGoal::Reset() {
  ReplanReset();
  ClearGoalRelevancy();
}

void GOAPGoal::Deactivate() {
  Reset();
  SetDisableTime();
}

bool GOAPGoal::UpdateGoal() {
  if (!Plan) return false;
  Plan->Update();
  // A step that is still running counts as success; AdvancePlan is called only once it is
  // complete.
  return !Plan->IsPlanStepComplete() || Plan->AdvancePlan();
}

bool GOAPGoal::isGroundThere(const Vec3& position) { return GroundAt(position).has_value(); }

std::string GOAPGoal::ToString() const {
  return fmt::format("{} Releavancy: {}{}{}", ClassName, GoalRelevancy, Active ? "Active " : " Deactive ",
                     IsDisabled() ? " Disabled " : " Enabled ");
}

}  // namespace fb
