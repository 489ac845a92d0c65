/*
 * Runs a best-first search over nodes whose meaning comes from the map and the goal. RunAStar
 * moves the head of the open list to the closed list, asks the goal whether that ends the search,
 * and otherwise passes the neighbours to Consider, which lists those that got cheaper. Both lists
 * run through the nodes' own links, so a node may be in only one of them. Setup must have run, and
 * End must be set, before RunAStar.
 */
#include "ai/search/a_star.h"

#include <initializer_list>

namespace fb {
namespace {

using Flags = AStarNode::E_AStarFlags;

void Mark(AStarNode& node, Flags flag, AStarMap& map) {
  node.Flag = flag;
  map.SetAStarFlags(node.NodeID, flag);
}

/// At the head when `previous` is null.
void LinkBehind(AStarNode*& head, AStarNode* previous, AStarNode& node) {
  // Refers to whichever pointer will lead to the node, so the head needs no case of its own.
  AStarNode*& link = previous ? previous->Next : head;
  node.Previous = previous;
  node.Next = link;
  if (link) link->Previous = &node;
  link = &node;
}

// Leaves Parent and the costs alone: a node that moves from the open list to the closed one still
// needs them.
AStarNode& Unlink(AStarNode*& head, AStarNode& node, AStarMap& map) {
  (node.Previous ? node.Previous->Next : head) = node.Next;
  if (node.Next) node.Next->Previous = node.Previous;
  node.Next = node.Previous = nullptr;
  Mark(node, Flags::Unchecked, map);
  return node;
}

AStarNode* Find(AStarNode* node, AStarNodeId id) {
  while (node && node->NodeID != id) node = node->Next;
  return node;
}

}  // namespace

void AStarStorage::ResetStorage(AStarMap& map) {
  for (AStarNode** head : {&headOfOpenList, &headOfClosedList}) {
    while (*head) Unlink(*head, **head, map).Parent = nullptr;
  }
  openSize = 0;
}

void AStarStorage::AddToOpenList(AStarNode& node, AStarMap& map) {
  if (map.GetAStarFlags(node.NodeID) == Flags::Open) return;
  AStarNode* previous = nullptr;
  for (AStarNode* listed = headOfOpenList; listed; listed = listed->Next) {
    // With 1, 2, 2, 3 listed, a new 2 lands behind the second 2, unless CompareNodes puts it ahead
    // of one of them.
    if (listed->F > node.F || (listed->F == node.F && map.CompareNodes(*listed, node))) break;
    previous = listed;
  }
  LinkBehind(headOfOpenList, previous, node);
  Mark(node, Flags::Open, map);
  ++openSize;
}

void AStarStorage::AddToClosedList(AStarNode& node, AStarMap& map) {
  LinkBehind(headOfClosedList, nullptr, node);
  Mark(node, Flags::Closed, map);
}

AStarNode* AStarStorage::RemoveCheapestOpenNode(AStarMap& map) {
  AStarNode* cheapest = headOfOpenList;
  // Ids may repeat in the list, but the lookup starts at the head and so finds this very node.
  if (cheapest) RemoveFromOpenList(cheapest->NodeID, map);
  return cheapest;
}

void AStarStorage::RemoveFromOpenList(AStarNodeId id, AStarMap& map) {
  AStarNode* node = FindInOpenList(id);
  if (!node) return;
  Unlink(headOfOpenList, *node, map);
  --openSize;
}

void AStarStorage::RemoveFromClosedList(AStarNodeId id, AStarMap& map) {
  if (AStarNode* node = FindInClosedList(id)) Unlink(headOfClosedList, *node, map);
}

AStarNode* AStarStorage::FindInOpenList(AStarNodeId id) const { return Find(headOfOpenList, id); }

AStarNode* AStarStorage::FindInClosedList(AStarNodeId id) const { return Find(headOfClosedList, id); }

void AStarEngine::Setup(AStarGoal& goal, AStarStorage& storage, AStarMap& map) {
  Goal = &goal;
  Storage = &storage;
  Map = &map;
  // This writes to the nodes still listed from an earlier search, so the map must not have freed
  // them yet.
  storage.ResetStorage(map);
}

void AStarEngine::RunAStar(Agent& ai) {
  AStarNode& first = *Map->CreateANode(End);
  nodesMade_ = 1;
  first.F = first.H = Goal->GetHeuristicDistance(ai, first, true);
  Storage->AddToOpenList(first, *Map);
  // The limit is tested between expansions, so the last one may overshoot it.
  while ((CurrentNode = nodesMade_ < kMaxNodes ? Storage->RemoveCheapestOpenNode(*Map) : nullptr)) {
    Storage->AddToClosedList(*CurrentNode, *Map);
    if (Goal->IsAStarFinished(CurrentNode)) return;
    Expand(ai);
  }
}

void AStarEngine::Expand(Agent& ai) {
  // Has to come before GetAStarNeighbour, since a map may build its list of neighbours here.
  const int count = Map->GetNumAStarNeighbours(*CurrentNode);
  for (int i = 0; i < count; ++i) {
    const AStarNodeId id = Map->GetAStarNeighbour(*CurrentNode, i);
    if (id == AStarNode::kNoId) return;
    AStarNode* node = NodeOf(id);
    if (node && node != CurrentNode->Parent) Consider(ai, *node);
  }
}

AStarNode* AStarEngine::NodeOf(AStarNodeId id) {
  const Flags flag = Map->GetAStarFlags(id);
  if (flag == Flags::Closed) return Storage->FindInClosedList(id);
  if (flag == Flags::Open) return Storage->FindInOpenList(id);
  if (!Goal->IsAStarNodePassable(id)) return nullptr;
  ++nodesMade_;
  return Map->CreateANode(id);
}

void AStarEngine::Consider(Agent& ai, AStarNode& node) {
  const float g = CurrentNode->G + Goal->GetActualCost(*CurrentNode, node);
  const float h = Goal->GetHeuristicDistance(ai, node, false);
  // A new node starts with the largest float as F, so any lower sum gets in. A step that costs the
  // largest float is dropped: 2 plus that rounds back to it.
  if (g + h >= node.F) return;
  node.G = g;
  node.H = h;
  node.F = g + h;
  // Both lists use the same Next and Previous, so the node must leave one before it joins the
  // other.
  if (node.Flag == Flags::Closed) Storage->RemoveFromClosedList(node.NodeID, *Map);
  Storage->AddToOpenList(node, *Map);
  node.Parent = CurrentNode;
}

}  // namespace fb
