/*
 * Supplies the map and the goal with which the A* search builds a plan from its end. GetActualCost
 * hands a node's states on to its neighbour, and GetHeuristicDistance then works the neighbour's
 * action into them and counts the gaps left. The map offers actions for those gaps, and a node
 * without gaps ends the search if its chain also holds when played forwards. The search has to
 * begin at the id kNoId, where the replay stops.
 */
#include "ai/search/a_star_goap.h"

#include <algorithm>

#include "ai/agent.h"
#include "ai/goap_action.h"
#include "ai/goap_goal.h"

namespace fb {
namespace {

// The unchecked cast holds because CreateANode makes only planning nodes.
AStarGOAPNode& Planning(AStarNode& node) { return static_cast<AStarGOAPNode&>(node); }
const AStarGOAPNode& Planning(const AStarNode& node) { return static_cast<const AStarGOAPNode&>(node); }

}  // namespace

bool PrecedenceComparer::operator()(const GOAPAction* a, const GOAPAction* b) const {
  return a->Precedence < b->Precedence;
}

AStarGOAPMap::AStarGOAPMap() {
  m_Neighbours.reserve(kGOAPActionCount);
  nodes_.reserve(64);
}

void AStarGOAPMap::Initialise(Agent& ai) {
  Ai = &ai;
  m_Neighbours.clear();
}

// Needs Initialise first, for the agent whose actions it reads. It adds to the table without
// clearing it, so a second call would list each action twice.
void AStarGOAPMap::BuildActionsEffectsTable() {
  for (AStarNodeId id = 0; id < kGOAPActionCount; ++id) {
    GOAPAction* action = GetAction(id);
    if (!action) continue;
    action->WorldEffects.ForEach([&](const WorldStateProp& effect) {
      m_EffectsTable[static_cast<std::size_t>(effect.PropKey)].push_back(action);
    });
  }
}

GOAPAction* AStarGOAPMap::GetAction(AStarNodeId id) const {
  return Ai->GetAction(static_cast<E_GOAPAction>(id));
}

int AStarGOAPMap::GetNumAStarNeighbours(const AStarNode& node) {
  m_Neighbours.clear();
  Planning(node).GoalState.ForEach([&](const WorldStateProp& wanted) {
    const WorldStateProp* current = Planning(node).CurrentState.GetWSProperty(wanted.PropKey);
    // A wanted key that the agent's own state lacks too stays unset here and draws no actions,
    // though it still counts as a difference.
    if (current && *current != wanted) OfferActionsFor(wanted.PropKey);
  });
  return static_cast<int>(m_Neighbours.size());
}

void AStarGOAPMap::OfferActionsFor(E_PropKey key) {
  for (GOAPAction* action : m_EffectsTable[static_cast<std::size_t>(key)]) {
    if (!action->ValidateContextPreconditions(*Ai)) continue;
    // Keeps the list in ascending precedence, with equals in order of arrival: into 1, 3 a new 3
    // goes last.
    m_Neighbours.insert(std::ranges::upper_bound(m_Neighbours, action, PrecedenceComparer{}), action);
  }
}

AStarNodeId AStarGOAPMap::GetAStarNeighbour(const AStarNode& /*node*/, int index) {
  return static_cast<AStarNodeId>(m_Neighbours.at(static_cast<std::size_t>(index))->Type);
}

AStarNode* AStarGOAPMap::CreateANode(AStarNodeId id) {
  AStarNode& node = *nodes_.emplace_back(std::make_unique<AStarGOAPNode>());
  node.NodeID = id;
  return &node;
}

bool AStarGOAPMap::CompareNodes(const AStarNode& listed, const AStarNode& added) {
  // At equal F the higher precedence goes ahead: a listed 1 yields to an added 3. Both actions
  // exist, because the first node has left the open list before another is added.
  return PrecedenceComparer{}(GetAction(listed.NodeID), GetAction(added.NodeID));
}

void AStarGOAPGoal::Initialise(Agent& ai, AStarGOAPMap& map, GOAPGoal& goal) {
  Owner = &ai;
  Map = &map;
  Goal = &goal;
}

float AStarGOAPGoal::GetHeuristicDistance(Agent& ai, AStarNode& node, bool firstRun) {
  WorldState& current = Planning(node).CurrentState;
  WorldState& wanted = Planning(node).GoalState;
  if (firstRun) {
    wanted.Reset();
    Goal->SetWSSatisfactionForPlanning(wanted);
  } else if (const GOAPAction* action = Map->GetAction(node.NodeID)) {
    action->SolvePlanWSVariable(current, wanted);
    action->SetPlanWSPreconditions(wanted);
  }
  wanted.ForEach([&](const WorldStateProp& prop) {
    // Only missing keys are filled from the agent, so values that the chain has already changed
    // survive.
    if (!current.IsWSPropertySet(prop.PropKey))
      current.SetWSProperty(ai.WorldState.GetWSProperty(prop.PropKey));
  });
  return static_cast<float>(wanted.GetNumWorldStateDifferences(current));
}

float AStarGOAPGoal::GetActualCost(const AStarNode& from, AStarNode& to) {
  // Overwrites the node even if the search then rejects this route, which is harmless only while
  // each visit gets a fresh node.
  Planning(to).CurrentState.CopyWorldState(Planning(from).CurrentState);
  Planning(to).GoalState.CopyWorldState(Planning(from).GoalState);
  const GOAPAction* action = Map->GetAction(to.NodeID);
  return action ? action->Cost : std::numeric_limits<float>::max();
}

bool AStarGOAPGoal::IsAStarFinished(const AStarNode* node) {
  if (!node) return true;
  const AStarGOAPNode& first = Planning(*node);
  // A chain that fails the replay has no gaps to offer actions for, so the search goes on with
  // other open nodes.
  return first.GoalState.GetNumWorldStateDifferences(first.CurrentState) == 0 && SurvivesReplay(first);
}

bool AStarGOAPGoal::SurvivesReplay(const AStarGOAPNode& first) const {
  WorldState state = first.GoalState;
  // Parent leads towards the goal, so this follows the order of execution. When the goal already
  // holds at the first node, no action is played.
  for (const AStarNode* node = &first; node->NodeID != AStarNode::kNoId; node = node->Parent) {
    const GOAPAction& action = *Map->GetAction(node->NodeID);
    if (!action.ValidateWSEffects(state) || !action.ValidateWSPreconditions(state)) return false;
    if (!action.ValidateContextPreconditions(*Owner)) return false;
    action.ApplyWSEffects(state);
  }
  return Goal->IsWSSatisfiedForPlanning(state);
}

}  // namespace fb
