#pragma once

#include "ai/object_pool.h"
#include "game/types.h"
#include "platform/math/math.h"
#include "platform/scene/ref.h"

namespace fb {

class Agent;
class InteractionGameObject;
struct AnimAttackData;

/// A command of the player. BlackBoard::OrderAdd reads it and gives it back to its pool.
class AgentOrder : public Reusable {
 public:
  enum class E_OrderType { E_NONE, E_GOTO, E_ATTACK, E_DODGE, E_USE, E_STOPMOVE };
  enum class E_Status { E_INVALID, E_WAITING, E_EXECUTING, E_DONE, E_FAILED };

  explicit AgentOrder(E_OrderType type = E_OrderType::E_NONE) : Type(type) {}

  E_OrderType Type;
  Vec3 Position{};
  Vec3 Direction{};
  Ref<InteractionGameObject> InteractionObject;
  E_InteractionType Interaction = E_InteractionType::None;
  Ref<Agent> Target;
  E_AttackType AttackType = E_AttackType::None;
  float MoveSpeedModifier = 0;
  fb::AnimAttackData* AnimAttackData = nullptr;
};

class AgentOrderFactory {
 public:
  /// All fields but the type are those of the order's last use.
  static AgentOrder& Create(AgentOrder::E_OrderType type);
  static void Return(AgentOrder& order);
  static void ReturnAll();
  static std::size_t CountInAction();
  static void Report();
};

}  // namespace fb
