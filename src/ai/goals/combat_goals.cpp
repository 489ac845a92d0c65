#include "ai/goals/combat_goals.h"

#include <algorithm>

#include "ai/goap_action.h"
#include "ai/mission_black_board.h"
#include "ai/reach.h"
#include "game/game.h"
#include "game/mission.h"
#include "game/zones/game_zone_baze.h"

namespace fb {
namespace {

using enum E_PropKey;

/// A meter moves its character once it is this full.
constexpr float kStirring = 0.25f;
/// Nobody steps closer to the target than this.
constexpr float kCloseDistance = 2;
/// A weapon of this range strikes past an ally.
constexpr float kLongReach = 3;

Ref<Agent> AllyInTheWay(Agent& agent, E_Direction direction) {
  const Ref<GameZoneBaze> zone = Mission::Instance->CurrentGameZone;
  return zone ? zone->GetNearestAliveEnemy(agent, direction, 0.4f) : nullptr;
}

/// One behind the target does not count: two who stand either side of it would wait for each other for ever.
bool IsAllyBeforeTarget(Agent& agent) {
  const Ref<Agent> ally = AllyInTheWay(agent, E_Direction::Forward);
  return ally && Distance(ally->Position(), agent.Position()) < agent.BlackBoard.DistanceToTarget;
}

bool CanRoll(Agent& agent) {
  const GOAPAction* roll = agent.GetAction(E_GOAPAction::attackRoll);
  return roll && roll->ValidateContextPreconditions(agent);
}

/// With a short weapon it waits for a fellow before the target, and out of reach a fellow on its way up would
/// stop its walk short.
bool IsHeldBackByFellows(Agent& agent) {
  if (agent.BlackBoard.WeaponRange < kLongReach && IsAllyBeforeTarget(agent)) return true;
  const Agent& target = *agent.BlackBoard.DesiredTarget;
  if (IsWithinReach(agent, target)) return false;
  const Ref<GameZoneBaze> zone = Mission::Instance->CurrentGameZone;
  return zone && IsBodyInTheWay(agent, StrikingSpot(agent, target), zone->Enemies);
}

/// A wall or a rail on the way up stops a walk and a roll alike.
bool CanComeWithinReach(Agent& agent) {
  const Agent& target = *agent.BlackBoard.DesiredTarget;
  return IsWithinReach(agent, target) || !IsSceneryInTheWay(agent, StrikingSpot(agent, target));
}

/// It faces its target, is crowded from one side and has ground on the other.
bool WouldSideStep(Agent& agent, E_Direction crowdedSide, const Vec3& away) {
  return agent.BlackBoard.DesiredTarget && agent.WorldState.GetBool(E_ALERTED) &&
         agent.WorldState.GetBool(E_LOOKING_AT_TARGET) && AllyInTheWay(agent, crowdedSide) &&
         GOAPGoal::isGroundThere(agent.Position() + away * 2.0f);
}

float Share(float value, float max) { return max > 0 ? value / max : 0; }

}  // namespace

void GOAPGoalCombatMoveToLeft::InitGoal() {
  Want({{MoveToLeft, true}}, &Board.GOAP_CombatMoveLeftRelevancy, &Board.GOAP_CombatMoveLeftDelay);
}

bool GOAPGoalCombatMoveToLeft::Applies() const {
  return WouldSideStep(Owner, E_Direction::Right, -Owner.Right());
}

void GOAPGoalCombatMoveToRight::InitGoal() {
  Want({{MoveToRight, true}}, &Board.GOAP_CombatMoveRightRelevancy, &Board.GOAP_CombatMoveRightDelay);
}

bool GOAPGoalCombatMoveToRight::Applies() const {
  return WouldSideStep(Owner, E_Direction::Left, Owner.Right());
}

void GOAPGoalCombatMoveForward::InitGoal() {
  Want({{E_IN_COMBAT_RANGE, true}, {E_AT_TARGET_POS, true}}, &Board.GOAP_CombatMoveForwardRelevancy,
       &Board.GOAP_CombatMoveForwardDelay);
}

bool GOAPGoalCombatMoveForward::IsPlanValid() const {
  return Board.DistanceToTarget >= kCloseDistance && TunedGoal::IsPlanValid();
}

bool GOAPGoalCombatMoveForward::Applies() const {
  return Board.DesiredTarget && State.GetBool(E_ALERTED) && !State.GetBool(E_IN_COMBAT_RANGE) &&
         Board.DistanceToTarget > Board.CombatRange && !AllyInTheWay(Owner, E_Direction::Forward);
}

float GOAPGoalCombatMoveForward::Urge() const {
  return std::min(GetMaxRelevancy(), (Board.DistanceToTarget - Board.CombatRange) * 0.2f);
}

void GOAPGoalCombatMoveBackward::InitGoal() {
  Want({{E_IN_COMBAT_RANGE, false}, {E_AT_TARGET_POS, true}}, &Board.GOAP_CombatMoveBackwardRelevancy,
       &Board.GOAP_CombatMoveBackwardDelay);
}

bool GOAPGoalCombatMoveBackward::Applies() const {
  return Board.DesiredTarget && Board.Fear >= Board.FearMax * kStirring && State.GetBool(E_ALERTED) &&
         State.GetBool(E_IN_COMBAT_RANGE) && !AllyInTheWay(Owner, E_Direction::Backward) &&
         HasGroundBehind(2);
}

float GOAPGoalCombatMoveBackward::Urge() const {
  float urge = GetMaxRelevancy() * Board.Fear * 0.01f;
  if (Board.DistanceToTarget < kCloseDistance) urge += 0.2f;
  if (!HasGroundBehind(4)) urge /= 2;
  if (!State.GetBool(E_AHEAD_OF_ENEMY)) urge /= 2;
  return std::min(urge, GetMaxRelevancy());
}

bool GOAPGoalCombatMoveBackward::HasGroundBehind(float distance) const {
  return isGroundThere(Owner.Position() - Owner.Forward() * distance);
}

void GOAPGoalLookAtTarget::InitGoal() {
  Want({{E_LOOKING_AT_TARGET, true}}, &Board.GOAP_LookAtTargetRelevancy, &Board.GOAP_LookAtTargetDelay);
}

bool GOAPGoalLookAtTarget::Activate(const GOAPPlan& plan) {
  State.SetWSProperty(E_LOOKING_AT_TARGET, false);
  return TunedGoal::Activate(plan);
}

bool GOAPGoalLookAtTarget::IsPlanValid() const { return Applies() && TunedGoal::IsPlanValid(); }

bool GOAPGoalLookAtTarget::Applies() const { return !State.GetBool(E_LOOKING_AT_TARGET); }

float GOAPGoalLookAtTarget::Urge() const {
  if (Board.DesiredTarget && State.GetBool(E_AT_TARGET_POS)) {
    const float angle = Angle(Owner.Forward(), Board.DesiredTarget->Position() - Owner.Position());
    return std::min(GetMaxRelevancy(), angle * 0.01f);
  }
  const Fact* lost = Owner.Memory.GetFact(Query);
  return lost && lost->Belief > 0.2f ? GetMaxRelevancy() : 0;
}

void GOAPGoalKillTarget::InitGoal() {
  Want({{E_ATTACK_TARGET, false}}, &Board.GOAP_KillTargetRelevancy, &Board.GOAP_KillTargetDelay);
}

bool GOAPGoalKillTarget::Activate(const GOAPPlan& plan) {
  GoalRelevancy = GetMaxRelevancy();
  Owner.SoundPlayPrepareAttack();
  MissionBlackBoard::Instance->LastAttackTime = Time::SinceLevelLoad();
  return TunedGoal::Activate(plan);
}

/// The eyes grant leave to attack together with the target and take it back only at their next look, so in
/// the frame in which the target falls the leave outlives it; with nobody left to turn to, no plan could be
/// found.
bool GOAPGoalKillTarget::Applies() const {
  if (!Board.DesiredTarget || !Board.DesiredTarget->IsAlive()) return false;
  if (!IsItsTurn() || Aggression() < kStirring) return false;
  if (!State.GetBool(E_IN_COMBAT_RANGE) || !State.GetBool(E_ATTACK_TARGET)) return false;
  // A roll carries its striker in and thrusts fellows aside. The planner finds it cheaper than a walk and a
  // blow, and takes it whenever it may.
  return (CanRoll(Owner) || !IsHeldBackByFellows(Owner)) && CanComeWithinReach(Owner);
}

float GOAPGoalKillTarget::Urge() const { return Aggression() * GetMaxRelevancy(); }

bool GOAPGoalKillTarget::IsItsTurn() const {
  const float wait =
      Board.DontAttackTimer * (Game::Instance->GameDifficulty == E_GameDifficulty::Easy ? 1.5f : 1);
  return Time::SinceLevelLoad() >= MissionBlackBoard::Instance->LastAttackTime + wait;
}

float GOAPGoalKillTarget::Aggression() const {
  return std::max(Share(Board.Rage, Board.RageMax), Share(Board.Berserk, Board.BerserkMax));
}

void GOAPGoalDodge::InitGoal() {
  Want({{E_IN_DODGE, true}}, &Board.GOAP_DodgeRelevancy, &Board.GOAP_DodgeDelay);
}

bool GOAPGoalDodge::Applies() const { return State.IsSetAndFalse(E_IN_DODGE) && !IsCurrent(); }

void GOAPGoalDoBlock::InitGoal() {
  Want({{E_IN_BLOCK, true}}, &Board.GOAP_BlockRelevancy, &Board.GOAP_BlockDelay);
}

bool GOAPGoalDoBlock::Activate(const GOAPPlan& plan) {
  Board.DesiredAttacker = Board.DesiredTarget;
  GoalRelevancy = GetMaxRelevancy();
  return TunedGoal::Activate(plan);
}

bool GOAPGoalDoBlock::Applies() const {
  if (!Board.DesiredTarget || Board.Dodge < Board.DodgeMax * kStirring || Board.DistanceToTarget > 3.5f)
    return false;
  return State.IsSetAndFalse(E_IN_BLOCK) && State.GetBool(E_LOOKING_AT_TARGET) &&
         State.GetBool(E_IN_COMBAT_RANGE) && State.GetBool(E_AHEAD_OF_ENEMY);
}

float GOAPGoalDoBlock::Urge() const { return GetMaxRelevancy() * Board.Dodge * 0.01f; }

}  // namespace fb
