#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ai/goap_goal.h"
#include "ai/search/a_star_goap.h"

namespace fb {

/// Chooses a character's goal by relevancy, plans for it and runs the plan.
class GOAPManager {
 public:
  explicit GOAPManager(Agent& owner) : Owner(owner) {}

  /// After the character's actions have been added.
  void Initialize();
  /// Null for a kind that it has already, or that has no class.
  GOAPGoal* AddGoal(E_GOAPGoals type);
  /// Null for a kind that it lacks.
  GOAPGoal* GetGoal(E_GOAPGoals type) const;
  bool IsGoalInGoalSet(E_GOAPGoals type) const { return GetGoal(type) != nullptr; }

  // The two halves of a tick
  void UpdateCurrentGoal();
  void ManageGoals();
  /// True when a critical goal has pushed the current one aside.
  bool FindCriticalGoal();
  /// Nothing, after an error line, when no actions lead to the goal or it holds already.
  std::optional<GOAPPlan> BuildPlan(GOAPGoal& goal);

  void Reset();
  void Clean();

  GOAPGoal* CurrentGoal = nullptr;

 private:
  bool ReplanCurrentGoal();
  void FindNewGoal();
  void FindMostImportantGoal();
  GOAPGoal* GetMostImportantGoal(float minRelevancy) const;
  GOAPGoal* GetCriticalGoal() const;
  bool SwitchTo(GOAPGoal* goal);
  void DropCurrentGoal();
  void CreatePlan(GOAPGoal& goal);
  void DropNodes();

  Agent& Owner;
  /// Of equally relevant goals the earlier one wins.
  std::vector<std::unique_ptr<GOAPGoal>> m_GoalSet;
  AStarEngine AStar;
  AStarStorage Storage;
  AStarGOAPMap Map;
  AStarGOAPGoal Goal;
};

}  // namespace fb
