#include "ai/agent_order.h"

#include "platform/device/log.h"

namespace fb {
namespace {

ObjectPool<AgentOrder> orders;

}  // namespace

AgentOrder& AgentOrderFactory::Create(AgentOrder::E_OrderType type) {
  AgentOrder& order = orders.Take();
  order.Type = type;
  return order;
}

void AgentOrderFactory::Return(AgentOrder& order) {
  // Its other references are checked ones, and empty by themselves when the scene ends.
  order.AnimAttackData = nullptr;
  orders.Return(order);
}

void AgentOrderFactory::ReturnAll() { orders.Recall(Return); }

std::size_t AgentOrderFactory::CountInAction() { return orders.CountInAction(); }

void AgentOrderFactory::Report() { Log::Info("Order Factory in action {}", CountInAction()); }

}  // namespace fb
