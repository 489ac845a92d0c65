/*
 * Turns orders in the world state into goals. The attack, dodge and use goals apply while an order
 * of their kind stands, and their Deactivate clears it so that the same order does not start them
 * again. Going somewhere and teleporting look at world state flags instead of an order.
 */
#include "ai/goals/order_goals.h"

namespace fb {
namespace {

using enum E_PropKey;
using Order = AgentOrder::E_OrderType;

// Replaces the tuned GOAP_DodgeDelay, so an ordered dodge can follow another much sooner than the
// default 5 seconds.
constexpr float kDodgeRest = 0.5f;

}  // namespace

void GOAPGoalOrderAttack::InitGoal() {
  Want({{E_ATTACK_TARGET, true}}, &Board.GOAP_KillTargetRelevancy, &Board.GOAP_KillTargetDelay);
}

bool GOAPGoalOrderAttack::ReplanRequired() const { return IsPlanFinished() && Applies(); }

void GOAPGoalOrderAttack::Deactivate() {
  State.ClearOrder(Order::E_ATTACK);
  TunedGoal::Deactivate();
}

bool GOAPGoalOrderAttack::Applies() const { return State.GetOrder() == Order::E_ATTACK; }

void GOAPGoalOrderDodge::InitGoal() { Want({{E_IN_DODGE, true}}, &Board.GOAP_DodgeRelevancy, &kDodgeRest); }

void GOAPGoalOrderDodge::Deactivate() {
  State.ClearOrder(Order::E_DODGE);
  TunedGoal::Deactivate();
}

// The order stands until Deactivate, so without IsCurrent the goal would still apply during its
// own dodge.
bool GOAPGoalOrderDodge::Applies() const { return State.GetOrder() == Order::E_DODGE && !IsCurrent(); }

float GOAPGoalOrderDodge::Urge() const { return 0.9f; }

void GOAPGoalOrderUseWorldObject::InitGoal() {
  Want({{E_USE_WORLD_OBJECT, false}}, &Board.GOAP_UseWorlObjectRelevancy, &Board.GOAP_UseWorlObjectDelay);
}

void GOAPGoalOrderUseWorldObject::Deactivate() {
  TunedGoal::Deactivate();
  State.ClearOrder(Order::E_USE);
}

bool GOAPGoalOrderUseWorldObject::Applies() const { return State.GetOrder() == Order::E_USE; }

void GOAPGoalGoTo::InitGoal() {
  Want({{E_AT_TARGET_POS, true}}, &Board.GOAP_GoToRelevancy, &Board.GOAP_GoToDelay);
}

// Waits until no motion is under way before it sets off.
bool GOAPGoalGoTo::Applies() const {
  return Board.MotionType == E_MotionType::None && State.IsSetAndFalse(E_AT_TARGET_POS);
}

void GOAPGoalTeleport::InitGoal() {
  Want({{E_TELEPORT, false}}, &Board.GOAP_TeleportRelevancy, &Board.GOAP_TeleportDelay);
}

bool GOAPGoalTeleport::Applies() const { return State.GetBool(E_TELEPORT); }

}  // namespace fb
