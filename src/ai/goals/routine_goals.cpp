/*
 * Supplies the everyday goals, from drawing the weapon to reacting to damage. InitGoal gives Want
 * the world state to reach and the addresses of the relevancy and rest; Applies reads the current
 * state and the blackboard. For using, playing an animation and idling, the flag that starts the
 * goal is the one its plan must turn false.
 */
#include "ai/goals/routine_goals.h"

#include "platform/math/random.h"

namespace fb {
namespace {

using enum E_PropKey;

constexpr float kNoRest = 0;

}  // namespace

void GOAPGoalAlert::InitGoal() {
  Want({{E_WEAPON_IN_HANDS, true}}, &Board.GOAP_AlertRelevancy, &Board.GOAP_AlertDelay);
}

bool GOAPGoalAlert::Applies() const {
  return State.IsSetAndFalse(E_WEAPON_IN_HANDS) && State.GetBool(E_ALERTED);
}

void GOAPGoalCalm::InitGoal() {
  Want({{E_WEAPON_IN_HANDS, false}}, &Board.GOAP_CalmRelevancy, &Board.GOAP_CalmDelay);
}

float GOAPGoalCalm::CalculateGoalRelevancy() {
  // Starts the rest before the draw, so a failed draw also has to wait for the next one.
  SetDisableTime();
  return WatchingGoal::CalculateGoalRelevancy();
}

bool GOAPGoalCalm::Applies() const {
  // The draw comes last and happens only when the other conditions hold. At about 5 in 100 every
  // 2.2 seconds, sheathing takes some 44 seconds on average.
  return State.GetBool(E_WEAPON_IN_HANDS) && State.IsSetAndFalse(E_ALERTED) && Board.IdleTimer > 1.5f &&
         Random::Int(0, 100) < 5;
}

void GOAPGoalUseWorldObject::InitGoal() {
  Want({{E_USE_WORLD_OBJECT, false}}, &Board.GOAP_UseWorlObjectRelevancy, &Board.GOAP_UseWorlObjectDelay);
}

bool GOAPGoalUseWorldObject::Applies() const { return State.GetBool(E_USE_WORLD_OBJECT); }

void GOAPGoalPlayAnim::InitGoal() {
  Want({{E_PLAY_ANIM, false}}, &Board.GOAP_PlayAnimRelevancy, &Board.GOAP_PlayAnimDelay);
}

bool GOAPGoalPlayAnim::Applies() const { return State.GetBool(E_PLAY_ANIM); }

void GOAPGoalIdleAction::InitGoal() {
  Want({{E_IDLING, false}}, &Board.GOAP_IdleActionRelevancy, &Board.GOAP_IdleActionDelay);
}

bool GOAPGoalIdleAction::Applies() const {
  return State.GetBool(E_IDLING) && State.GetBool(E_WEAPON_IN_HANDS) && Board.IdleTimer > 5;
}

void GOAPGoalReactToDamage::InitGoal() {
  Want({{E_EVENT, E_EventTypes::None}}, &Board.GOAP_ReactToDamageRelevancy, &kNoRest);
  Critical = true;
}

bool GOAPGoalReactToDamage::Applies() const {
  const E_EventTypes event = State.GetEvent();
  // Death comes before the ReactOnHits test, so a character that ignores hits still dies.
  if (event == E_EventTypes::Died) return true;
  return Board.ReactOnHits && (event == E_EventTypes::Hit || event == E_EventTypes::Knockdown);
}

}  // namespace fb
