/*
 * Holds what an agent currently wants, how it feels and which actions it is carrying out. OrderAdd
 * turns a player's order into world state properties and desires, which are read from here.
 * ActionAdd registers an action and shows it to the handlers, and Update returns it to the factory
 * once it is no longer active. The meters drift with time and jump with certain actions, each
 * within its own limits.
 */
#include "ai/black_board.h"

#include <algorithm>

#include "ai/agent.h"
#include "characters/player/component_player.h"
#include "game/game.h"
#include "game/progression/data_character_ingame.h"
#include "ui/play/ui_character_ingame.h"

namespace fb {
namespace {

using enum E_PropKey;
using Order = AgentOrder::E_OrderType;

/// A target this far beyond the weapon's range still counts as within it.
constexpr float kRangeSlack = 0.2f;

/// Unlike std::clamp it takes a range whose ends are swapped.
float Within(float value, float min, float max) { return value > max ? max : std::max(value, min); }

// Scales how fast the rage and berserk of agents other than the player grow: a rate of 10 becomes
// 8 on Easy and 12 on Hard.
float AngerFactor() {
  switch (Game::Instance->GameDifficulty) {
    case E_GameDifficulty::Easy: return 0.8f;
    case E_GameDifficulty::Hard: return 1.2f;
    default: return 1;
  }
}

// May be empty, so the callers test it before use.
Ref<UICharacterIngame> Portrait() { return DataCharacterIngame::Instance()->m_UiCharacterIngame; }

}  // namespace

// Room for 16 actions avoids early reallocations; it is not a limit.
BlackBoard::BlackBoard() { m_ActiveActions.reserve(16); }

void BlackBoard::Reset() {
  // ActionDone does not touch the list, so it can be walked here and emptied afterwards.
  for (AgentAction* action : m_ActiveActions) ActionDone(*action);
  m_ActiveActions.clear();
  SetStop(false);
  ResetCondition();
  ResetDesires();
  Invulnerable = DontUpdate = false;
  ReactOnHits = true;
}

void BlackBoard::ResetCondition() {
  MotionType = E_MotionType::None;
  WeaponState = E_WeaponState::NotInHands;
  WeaponToSelect = E_WeaponType::None;
  Speed = IdleTimer = 0;
  MoveDir = kZero;
  // Health and mana go through their setters so that the player's bars are redrawn as well.
  SetHealth(MaxHealth);
  SetMana(MaxMana);
  Rage = RageMin;
  Dodge = DodgeMin;
  Fear = FearMin;
}

void BlackBoard::ResetDesires() {
  DesiredPosition = DesiredDirection = kZero;
  InteractionObject = nullptr;
  Interaction = E_InteractionType::None;
  DesiredAttackType = E_AttackType::None;
  DesiredAnimation.clear();
  DesiredTarget = nullptr;
}

// Retires at most one ended action in a call, so two that end together take two calls. The target
// is checked only in a call that finds none ended; a dead target is then dropped and the range
// property refreshed.
void BlackBoard::Update() {
  IdleTimer += Time::Delta();
  const auto ended = std::ranges::find_if_not(m_ActiveActions, &AgentAction::IsActive);
  if (ended == m_ActiveActions.end())
    return SetTarget(DesiredTarget && DesiredTarget->IsAlive() ? DesiredTarget : nullptr);
  ActionDone(**ended);
  m_ActiveActions.erase(ended);
}

void BlackBoard::SetTarget(Ref<Agent> target) {
  DesiredTarget = target;
  // Having no target counts as being in range. With a weapon range of 2 a target at 2.2 still
  // qualifies.
  const bool inRange =
      !target || Distance(target->Position(), Owner->Position()) <= WeaponRange + kRangeSlack;
  Owner->WorldState.SetWSProperty(E_IN_WEAPONS_RANGE, inRange);
}

void BlackBoard::SetStop(bool stop) {
  _Stop = stop;
  if (IsPlayer) Player::Instance->StopMove(stop);
}

void BlackBoard::SetHealth(float health) {
  // Only the upper end is limited here; Agent's damage methods keep the value from going below
  // zero themselves.
  m_HP = std::min(health, MaxHealth);
  if (IsPlayer && Portrait()) Portrait()->UPdateBarHealth(m_HP);
}

void BlackBoard::SetMana(float mana) {
  m_MP = Within(mana, 0, MaxMana);
  if (IsPlayer && Portrait()) Portrait()->UPdateBarMana(m_MP);
}

// Meters

void BlackBoard::SetRage(float value) { Rage = Within(value, RageMin, RageMax); }
void BlackBoard::SetFear(float value) { Fear = Within(value, FearMin, FearMax); }
void BlackBoard::SetDodge(float value) { Dodge = Within(value, DodgeMin, DodgeMax); }
void BlackBoard::SetBerserk(float value) { Berserk = Within(value, BerserkMin, BerserkMax); }

// Adds to each meter through its setter, so a large change stops at the limit: 95 plus 10 gives
// 100 if that is the maximum.
void BlackBoard::ShiftMeters(float rage, float dodge, float fear, float berserk) {
  SetRage(Rage + rage);
  SetDodge(Dodge + dodge);
  SetFear(Fear + fear);
  SetBerserk(Berserk + berserk);
}

// Advances the meters by one physics step, so the modificators are rates per second. Dodge stands
// still during a block. Fear rises while there is a target and the agent is ahead of the enemy,
// and falls otherwise.
void BlackBoard::UpdateCombatSetting() {
  constexpr float step = Time::kPhysicsStep;
  const float angerStep = IsPlayer ? step : step * AngerFactor();
  const bool watched = DesiredTarget && Owner->WorldState.GetBool(E_AHEAD_OF_ENEMY);
  const bool blocking = Owner->WorldState.GetBool(E_IN_BLOCK);
  ShiftMeters(RageModificator * angerStep, blocking ? 0 : DodgeModificator * step,
              FearModificator * (watched ? step : -step), BerserkModificator * angerStep);
}

// The casts rest on Type, which is fixed at construction to match the class. Attacking spends all
// rage, a whirl or roll attack all berserk, and a block all dodge; kinds not listed change
// nothing.
void BlackBoard::UpdateCombatSetting(const AgentAction& action) {
  using Kind = AgentActionFactory::E_Type;
  switch (action.Type) {
    case Kind::E_DAMAGE_BLOCKED:
      return FeelBlockedHit(static_cast<const AgentActionDamageBlocked&>(action).BreakBlock);
    case Kind::E_INJURY:
      return ShiftMeters(RageInjuryModificator, DodgeInjuryModificator, FearInjuryModificator,
                         BerserkInjuryModificator);
    case Kind::E_ATTACK_WHIRL:
    case Kind::E_ATTACK_ROLL: return SetBerserk(BerserkMin);
    case Kind::E_ATTACK:
      SetRage(RageMin);
      return ShiftMeters(0, DodgeAttackModificator, FearAttackModificator, BerserkAttackModificator);
    case Kind::E_BLOCK: return SetDodge(DodgeMin);
    case Kind::E_COMBAT_MOVE:
      if (static_cast<const AgentActioCombatMove&>(action).MoveType == E_MoveType::Backward) SetFear(FearMin);
      return;
    default: return;
  }
}

void BlackBoard::FeelBlockedHit(bool brokeBlock) {
  // A broken block counts as half an injury for rage and fear: an injury modificator of 10 adds 5.
  // Dodge and berserk stay as they are.
  if (brokeBlock) return ShiftMeters(RageInjuryModificator / 2, 0, FearInjuryModificator / 2, 0);
  ShiftMeters(RageBlockModificator, 0, FearBlockModificator, BerserkBlockModificator);
}

// Orders

bool BlackBoard::IsOrderAddPossible(Order type) const {
  const Order pending = Owner->WorldState.GetOrder();
  // A pending attack can be replaced by a dodge alone, while a pending dodge or use lets nothing
  // in. Other pending orders give way to any new one.
  if (pending == Order::E_ATTACK) return type == Order::E_DODGE;
  return pending != Order::E_DODGE && pending != Order::E_USE;
}

// Takes the order over: it goes back to its pool even when it is refused, so the caller must not
// use it afterwards. What is needed is copied out first, because Return clears the attack data.
void BlackBoard::OrderAdd(AgentOrder& order) {
  if (IsOrderAddPossible(order.Type)) {
    Owner->WorldState.SetWSProperty(E_ORDER, order.Type);
    switch (order.Type) {
      case Order::E_GOTO: TakeGoTo(order); break;
      case Order::E_ATTACK: TakeAttack(order); break;
      case Order::E_DODGE: DesiredDirection = order.Direction; break;
      case Order::E_USE: TakeUse(order); break;
      case Order::E_STOPMOVE: TakeStop(); break;
      case Order::E_NONE: break;
    }
  }
  AgentOrderFactory::Return(order);
}

void BlackBoard::TakeGoTo(const AgentOrder& order) {
  Owner->WorldState.SetWSProperty(E_AT_TARGET_POS, false);
  DesiredPosition = order.Position;
  DesiredDirection = order.Direction;
  MoveSpeedModifier = order.MoveSpeedModifier;
}

void BlackBoard::TakeAttack(const AgentOrder& order) {
  // Goes through SetTarget so that the range property fits the new target at once.
  SetTarget(order.Target);
  DesiredAttackType = order.AttackType;
  DesiredDirection = order.Direction;
  DesiredAttackPhase = order.AnimAttackData;
}

void BlackBoard::TakeUse(const AgentOrder& order) {
  Owner->WorldState.SetWSProperty(E_USE_WORLD_OBJECT, true);
  // The squared length saves a root; the agent counts as arrived within a distance of 1.
  Owner->WorldState.SetWSProperty(E_AT_TARGET_POS, SqrLength(order.Position - Owner->Position()) <= 1);
  DesiredPosition = order.Position;
  InteractionObject = order.InteractionObject;
  Interaction = order.Interaction;
}

void BlackBoard::TakeStop() {
  Owner->WorldState.SetWSProperty(E_AT_TARGET_POS, true);
  // Makes the agent's own place the goal, so that no earlier destination remains.
  DesiredPosition = Owner->Position();
}

// Actions

void BlackBoard::ActionAdd(AgentAction& action) {
  IdleTimer = 0;
  // Listed before the handlers see it, so an action that a handler adds in turn comes after this
  // one.
  m_ActiveActions.push_back(&action);
  // By index, because a handler may register another.
  for (std::size_t i = 0; i < m_ActionHandlers.size(); ++i) m_ActionHandlers[i]->HandleAction(action);
}

// Gives the action back but leaves it in m_ActiveActions; the caller has to remove it there.
void BlackBoard::ActionDone(AgentAction& action) { AgentActionFactory::Return(action); }

// A handler that is already listed is not added again, as it would then receive each action twice.
void BlackBoard::AddHandler(const Ref<IActionHandler>& handler) {
  if (std::ranges::find(m_ActionHandlers, handler) == m_ActionHandlers.end())
    m_ActionHandlers.push_back(handler);
}

void BlackBoard::ActionHandlerRemove(const IActionHandler& handler) {
  std::erase(m_ActionHandlers, &handler);
}

}  // namespace fb
