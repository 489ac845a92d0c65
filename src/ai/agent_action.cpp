/*
 * Hands out agent actions from one object pool for each kind and takes them back for reuse. Create
 * finds the class for a kind at run time, resets the action and marks it active; Return marks it
 * unused and puts it into the pool that its Type names. The pools are shared by all callers, so an
 * action must not be used once it has been returned.
 */
#include "ai/agent_action.h"

#include "ai/agent.h"
#include "ai/pool_stock.h"

namespace fb {
namespace {

using E_Type = AgentActionFactory::E_Type;

constexpr std::size_t kKindCount = static_cast<std::size_t>(E_Type::E_COUNT);

/// One for each kind, so that a reused action has its kind's class.
std::array<ObjectPool<AgentAction>, kKindCount> pools;

// The enum value is the index, and at() throws for one outside the array, such as E_COUNT.
ObjectPool<AgentAction>& PoolOf(E_Type type) { return pools.at(static_cast<std::size_t>(type)); }

// The fold compares the wanted kind with each class in turn and stops at the first match.
// E_ATTACK_JUMP is not among the classes listed in Take, so for it the result stays null. A new
// action class has to join that list before Create can produce it.
template <class... Kinds>
AgentAction* TakeOneOf(E_Type type) {
  // Being static, this runs on the first call only, and then for every listed class.
  [[maybe_unused]] static const bool stocked = ((Stock<Kinds>(PoolOf(Kinds::kType)), ...), true);
  AgentAction* action = nullptr;
  ((Kinds::kType == type && (action = &PoolOf(type).Take<Kinds>())) || ...);
  return action;
}

constexpr auto Take =
    TakeOneOf<AgentActionIdle, AgentActionMove, AgentActionGoTo, AgentActioCombatMove, AgentActionAttack,
              AgentActionAttackRoll, AgentActionAttackWhirl, AgentActionInjury, AgentActionDamageBlocked,
              AgentActionBlock, AgentActionRoll, AgentActionIncommingAttack, AgentActionWeaponShow,
              AgentActionRotate, AgentActionUseLever, AgentActionPlayAnim, AgentActionPlayIdleAnim,
              AgentActionDeath, AgentActionKnockdown, AgentActionTeleport>;

}  // namespace

AgentAction* AgentActionFactory::Create(E_Type type) {
  AgentAction* action = Take(type);
  if (!action) {
    Log::Error("no AgentAction to create");
    return nullptr;
  }
  action->Reset();
  action->SetActive();
  return action;
}

void AgentActionFactory::Return(AgentAction& action) {
  action.SetUnused();
  PoolOf(action.Type).Return(action);
}

void AgentActionFactory::ReturnAll() {
  for (auto& pool : pools) pool.Recall(Return);
}

std::size_t AgentActionFactory::CountInAction() {
  std::size_t count = 0;
  for (const auto& pool : pools) count += pool.CountInAction();
  return count;
}

void AgentActionFactory::Report() {
  Log::Info("Action Factory m_ActionsInAction {}", CountInAction());
  for (std::size_t kind = 0; kind < kKindCount; ++kind) {
    // One line for each action in use: three of a kind print its name three times.
    for (std::size_t i = 0; i < pools[kind].CountInAction(); ++i)
      Log::Info("{}", EnumName(static_cast<E_Type>(kind)));
  }
}

void AgentActioCombatMove::Reset() {
  DistanceToMove = MinDistanceToTarget = 0;
  MoveType = E_MoveType::Forward;
  MotionType = E_MotionType::Walk;
}

void AgentActionAttack::Reset() {
  Hit = AttackPhaseDone = false;
  Target = nullptr;
  Data = nullptr;
  AttackType = E_AttackType::None;
}

std::string AgentActionAttack::ToString() const {
  return fmt::format("HumanActionAttack {} {} {}", Target ? Target->Object().name : "no target",
                     EnumName(AttackType), EnumName(Status));
}

void AgentActionRotate::Reset() {
  Target = nullptr;
  Direction = kZero;
  RotationModifier = 1;
}

}  // namespace fb
