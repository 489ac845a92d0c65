// A general A* search. What a node means is up to the map and the goal.
#pragma once

#include <cstdint>
#include <limits>

namespace fb {

class Agent;

using AStarNodeId = std::int16_t;

struct AStarNode {
  enum class E_AStarFlags { Unchecked, Open, Closed, NotPassable };

  static constexpr AStarNodeId kNoId = -1;

  AStarNodeId NodeID = kNoId;
  /// The cost so far, the estimate of the rest, and their sum.
  float G = 0, H = 0, F = std::numeric_limits<float>::max();
  /// Within the open or the closed list.
  AStarNode *Next = nullptr, *Previous = nullptr;
  /// One step nearer to the node that the search began at.
  AStarNode* Parent = nullptr;
  E_AStarFlags Flag = E_AStarFlags::Unchecked;
};

class AStarGoal {
 public:
  virtual ~AStarGoal() = default;

  virtual void SetDestNode(AStarNode&) {}
  /// Asked after `GetActualCost`, except for the first node.
  virtual float GetHeuristicDistance(Agent& ai, AStarNode& node, bool firstRun) = 0;
  virtual float GetActualCost(const AStarNode& from, AStarNode& to) = 0;
  virtual bool IsAStarFinished(const AStarNode* node) = 0;
  virtual bool IsAStarNodePassable(AStarNodeId) { return true; }
  virtual void Cleanup() {}
};

class AStarMap {
 public:
  virtual ~AStarMap() = default;

  virtual int GetNumAStarNeighbours(const AStarNode& node) = 0;
  virtual AStarNodeId GetAStarNeighbour(const AStarNode& node, int index) = 0;
  /// The map owns it.
  virtual AStarNode* CreateANode(AStarNodeId id) = 0;
  virtual AStarNode::E_AStarFlags GetAStarFlags(AStarNodeId) { return AStarNode::E_AStarFlags::Unchecked; }
  virtual void SetAStarFlags(AStarNodeId, AStarNode::E_AStarFlags) {}
  /// Whether a new node goes ahead of a listed one of the same `F`.
  virtual bool CompareNodes(const AStarNode& listed, const AStarNode& added) = 0;
  virtual void Cleanup() {}
};

/// The open list, cheapest first, and the closed list, newest first.
class AStarStorage {
 public:
  void ResetStorage(AStarMap& map);
  void AddToOpenList(AStarNode& node, AStarMap& map);
  void AddToClosedList(AStarNode& node, AStarMap& map);
  /// Null when none is open.
  AStarNode* RemoveCheapestOpenNode(AStarMap& map);
  void RemoveFromOpenList(AStarNodeId id, AStarMap& map);
  void RemoveFromClosedList(AStarNodeId id, AStarMap& map);
  AStarNode* FindInOpenList(AStarNodeId id) const;
  AStarNode* FindInClosedList(AStarNodeId id) const;
  /// True when the open list is shorter than its count says.
  bool CheckStorage() const { return openSize > 1 && !headOfOpenList->Next; }
  void Cleanup() { *this = {}; }

 private:
  AStarNode* headOfOpenList = nullptr;
  AStarNode* headOfClosedList = nullptr;
  std::uint16_t openSize = 0;
};

class AStarEngine {
 public:
  /// A search that has made this many nodes gives up.
  static constexpr int kMaxNodes = 1000;

  void Setup(AStarGoal& goal, AStarStorage& storage, AStarMap& map);
  /// Searches from the node `End`.
  void RunAStar(Agent& ai);
  void Cleanup() { *this = {}; }

  /// After a search, the node that finished it; null when none did.
  AStarNode* CurrentNode = nullptr;
  AStarNodeId Start = 0, End = 0;

 private:
  void Expand(Agent& ai);
  AStarNode* NodeOf(AStarNodeId id);
  void Consider(Agent& ai, AStarNode& node);

  AStarGoal* Goal = nullptr;
  AStarMap* Map = nullptr;
  AStarStorage* Storage = nullptr;
  int nodesMade_ = 0;
};

}  // namespace fb
