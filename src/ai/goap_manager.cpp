/*
 * Runs the goal loop of one character. UpdateCurrentGoal advances the running plan and drops a
 * goal that fails or finishes, while ManageGoals decides whether to keep, replan or replace it. A
 * switch deactivates the old goal before the new one's plan is searched for. Search nodes are
 * released at the end of BuildPlan, and the plan keeps just pointers to actions.
 */
#include "ai/goap_manager.h"

#include <algorithm>

#include "ai/goap_factories.h"
#include "platform/device/log.h"
#include "platform/scene/time.h"

namespace fb {
namespace {

/// A goal that is being pursued keeps the relevancy that it won with.
float Relevancy(GOAPGoal& goal) { return goal.Active ? goal.GoalRelevancy : goal.CalculateGoalRelevancy(); }

}  // namespace

void GOAPManager::Initialize() {
  Map.Initialise(Owner);
  Map.BuildActionsEffectsTable();
  AStar.Setup(Goal, Storage, Map);
}

GOAPGoal* GOAPManager::AddGoal(E_GOAPGoals type) {
  if (IsGoalInGoalSet(type)) return nullptr;
  std::unique_ptr<GOAPGoal> goal = GOAPGoalFactory::Create(type, Owner);
  return goal ? m_GoalSet.emplace_back(std::move(goal)).get() : nullptr;
}

GOAPGoal* GOAPManager::GetGoal(E_GOAPGoals type) const {
  const auto goal = std::ranges::find(m_GoalSet, type, &GOAPGoal::GoalType);
  return goal == m_GoalSet.end() ? nullptr : goal->get();
}

void GOAPManager::UpdateCurrentGoal() {
  if (!CurrentGoal) return;
  if (!CurrentGoal->UpdateGoal()) return DropCurrentGoal();
  if (CurrentGoal->ReplanRequired()) ReplanCurrentGoal();
  // This also catches a replan that failed: the goal then has no plan, which counts as finished.
  if (CurrentGoal->IsPlanFinished()) DropCurrentGoal();
}

void GOAPManager::ManageGoals() {
  // Critical goals come first, even while an uninterruptible step runs. If the one found is
  // already current, SwitchTo returns false and the ordinary checks follow.
  if (FindCriticalGoal()) return;
  if (CurrentGoal && CurrentGoal->ReplanRequired()) {
    if (!ReplanCurrentGoal()) FindNewGoal();
  } else if (!CurrentGoal || !CurrentGoal->IsPlanValid() || CurrentGoal->IsSatisfied()) {
    FindNewGoal();
  } else if (CurrentGoal->IsPlanInterruptible()) {
    FindMostImportantGoal();
  }
}

bool GOAPManager::FindCriticalGoal() { return SwitchTo(GetCriticalGoal()); }

void GOAPManager::FindMostImportantGoal() { SwitchTo(GetMostImportantGoal(CurrentGoal->GoalRelevancy)); }

void GOAPManager::FindNewGoal() {
  // Dropping comes first because it clears the relevancy and starts the rest, so the goal that has
  // just ended does not compete again until that rest is over.
  DropCurrentGoal();
  SwitchTo(GetMostImportantGoal(0));
}

bool GOAPManager::ReplanCurrentGoal() {
  CurrentGoal->ReplanReset();
  const std::optional<GOAPPlan> plan = BuildPlan(*CurrentGoal);
  if (plan) CurrentGoal->Activate(*plan);
  return plan.has_value();
}

GOAPGoal* GOAPManager::GetMostImportantGoal(float minRelevancy) const {
  GOAPGoal* best = nullptr;
  for (const auto& goal : m_GoalSet) {
    const float toBeat = best ? best->GoalRelevancy : minRelevancy;
    // The maximum spares the calculation for goals that cannot win. With a current goal at 0.5,
    // one capped at 0.4 is skipped, the first at 0.7 becomes best and a second at 0.7 loses, as
    // the comparison is strict. The current goal cannot beat its own 0.5, so null means that it
    // stays.
    if (!goal->IsDisabled() && goal->GetMaxRelevancy() > toBeat && Relevancy(*goal) > toBeat)
      best = goal.get();
  }
  return best;
}

GOAPGoal* GOAPManager::GetCriticalGoal() const {
  GOAPGoal* best = nullptr;
  for (const auto& goal : m_GoalSet) {
    if (goal->Critical && !goal->IsDisabled() && Relevancy(*goal) > (best ? best->GoalRelevancy : 0))
      best = goal.get();
  }
  return best;
}

bool GOAPManager::SwitchTo(GOAPGoal* goal) {
  if (!goal || goal == CurrentGoal) return false;
  DropCurrentGoal();
  CreatePlan(*goal);
  return true;
}

void GOAPManager::DropCurrentGoal() {
  if (CurrentGoal) CurrentGoal->Deactivate();
  CurrentGoal = nullptr;
}

void GOAPManager::CreatePlan(GOAPGoal& goal) {
  const std::optional<GOAPPlan> plan = BuildPlan(goal);
  if (!plan) return;
  CurrentGoal = &goal;
  goal.Activate(*plan);
}

std::optional<GOAPPlan> GOAPManager::BuildPlan(GOAPGoal& goal) {
  Map.Initialise(Owner);
  Goal.Initialise(Owner, Map, goal);
  AStar.Setup(Goal, Storage, Map);
  AStar.End = AStarNode::kNoId;
  AStar.RunAStar(Owner);

  GOAPPlan plan;
  // The search ends at the step that runs first, and Parent leads on from there, so pushing in
  // this order gives the running order. A node with kNoId carries no action and ends the walk.
  for (const AStarNode* node = AStar.CurrentNode; node && node->NodeID != AStarNode::kNoId;
       node = node->Parent)
    plan.PushBack(*Map.GetAction(node->NodeID));
  DropNodes();
  // A fresh plan stands at step 0, so being done here means having no steps.
  if (!plan.IsDone()) return plan;
  Log::Error("{} {} - FAILED , no node ", Time::SinceLevelLoad(), goal.ToString());
  return std::nullopt;
}

/// Their memory then serves the next character's search.
void GOAPManager::DropNodes() {
  AStar.CurrentNode = nullptr;
  Storage.ResetStorage(Map);
  Map.Cleanup();
}

void GOAPManager::Reset() {
  DropCurrentGoal();
  for (const auto& goal : m_GoalSet) goal->Reset();
}

void GOAPManager::Clean() {
  DropNodes();
  AStar.Cleanup();
}

}  // namespace fb
