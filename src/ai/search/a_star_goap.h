// Planning as a search that runs backwards from the goal. A node's id is the kind of its action.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ai/search/a_star.h"
#include "ai/world_state.h"

namespace fb {

class GOAPAction;
class GOAPGoal;

struct AStarGOAPNode : AStarNode, Pooled {
  /// What is true now, overwritten by what the node's chain of actions will achieve.
  WorldState CurrentState;
  /// What that chain and the goal need.
  WorldState GoalState;
};

struct PrecedenceComparer {
  bool operator()(const GOAPAction* a, const GOAPAction* b) const;
};

/// Leads from a node to the actions that would close one of its gaps. Every visit makes a new node.
class AStarGOAPMap : public AStarMap {
 public:
  AStarGOAPMap();

  void Initialise(Agent& ai);
  void BuildActionsEffectsTable();
  /// Null for the first node, which stands for the goal itself.
  GOAPAction* GetAction(AStarNodeId id) const;

  int GetNumAStarNeighbours(const AStarNode& node) override;
  /// Of the node whose neighbours were last counted.
  AStarNodeId GetAStarNeighbour(const AStarNode& node, int index) override;
  AStarNode* CreateANode(AStarNodeId id) override;
  bool CompareNodes(const AStarNode& listed, const AStarNode& added) override;
  /// Frees the nodes, which no storage may list any more.
  void Cleanup() override { nodes_.clear(); }

 private:
  void OfferActionsFor(E_PropKey key);

  Agent* Ai = nullptr;
  /// For each key, the actions that set it.
  std::array<std::vector<GOAPAction*>, WorldState::kKeyCount> m_EffectsTable;
  std::vector<GOAPAction*> m_Neighbours;
  std::vector<std::unique_ptr<AStarGOAPNode>> nodes_;
};

class AStarGOAPGoal : public AStarGoal {
 public:
  void Initialise(Agent& ai, AStarGOAPMap& map, GOAPGoal& goal);

  float GetHeuristicDistance(Agent& ai, AStarNode& node, bool firstRun) override;
  float GetActualCost(const AStarNode& from, AStarNode& to) override;
  bool IsAStarFinished(const AStarNode* node) override;

 private:
  /// Plays the node's chain forwards, to see whether it really reaches the goal.
  bool SurvivesReplay(const AStarGOAPNode& first) const;

  Agent* Owner = nullptr;
  GOAPGoal* Goal = nullptr;
  AStarGOAPMap* Map = nullptr;
};

}  // namespace fb
