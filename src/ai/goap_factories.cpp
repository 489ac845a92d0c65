/*
 * Turns a goal or action kind into a ready object that the caller owns. Each factory is one switch
 * from an enum value to a concrete class, and two templates do the shared work: they construct the
 * object with its kind and owner, then run the class's own initialisation before anyone else sees
 * it. GOAPManager::AddGoal gets its goals here and keeps them for planning. A kind without a case
 * yields null, so callers have to check the result.
 */
#include "ai/goap_factories.h"

#include "ai/actions/attack_actions.h"
#include "ai/actions/movement_actions.h"
#include "ai/actions/reaction_actions.h"
#include "ai/actions/scripted_actions.h"
#include "ai/goals/combat_goals.h"
#include "ai/goals/order_goals.h"
#include "ai/goals/routine_goals.h"

namespace fb {
namespace {

// InitGoal is virtual, so it runs here, once the whole object exists; called from the GOAPGoal
// constructor it could not reach the override in Goal. A goal built without this helper would miss
// that step.
template <class Goal>
std::unique_ptr<GOAPGoal> MakeGoal(E_GOAPGoals type, Agent& owner) {
  std::unique_ptr<GOAPGoal> goal = std::make_unique<Goal>(type, owner);
  // The concrete type is known in this template, while the base class starts with the name
  // "GOAPGoal". Setting it before InitGoal lets ToString give the right name even during
  // initialisation. ClassName is a string_view, so the text behind it must outlive the goal.
  goal->ClassName = TypeName<Goal>();
  goal->InitGoal();
  return goal;
}

// Like MakeGoal, it delays the virtual call until the object is complete. The search reads the
// preconditions, effects and cost of an action, so none may reach a planner before InitAction has
// run.
template <class Action>
std::unique_ptr<GOAPAction> MakeAction(E_GOAPAction type, Agent& owner) {
  std::unique_ptr<GOAPAction> action = std::make_unique<Action>(type, owner);
  action->InitAction();
  return action;
}

}  // namespace

// The kind selects the class and is also stored in the goal, because GetGoal finds goals by
// GoalType. For example, E_DODGE makes a GOAPGoalDodge that carries E_DODGE, so a second
// AddGoal(E_DODGE) finds it and returns null.
std::unique_ptr<GOAPGoal> GOAPGoalFactory::Create(E_GOAPGoals type, Agent& owner) {
  using enum E_GOAPGoals;
  switch (type) {
    case E_ORDER_ATTACK: return MakeGoal<GOAPGoalOrderAttack>(type, owner);
    case E_ORDER_DODGE: return MakeGoal<GOAPGoalOrderDodge>(type, owner);
    case E_ORDER_USE: return MakeGoal<GOAPGoalOrderUseWorldObject>(type, owner);
    case E_GOTO: return MakeGoal<GOAPGoalGoTo>(type, owner);
    case E_COMBAT_MOVE_LEFT: return MakeGoal<GOAPGoalCombatMoveToLeft>(type, owner);
    case E_COMBAT_MOVE_RIGHT: return MakeGoal<GOAPGoalCombatMoveToRight>(type, owner);
    case E_COMBAT_MOVE_FORWARD: return MakeGoal<GOAPGoalCombatMoveForward>(type, owner);
    case E_COMBAT_MOVE_BACKWARD: return MakeGoal<GOAPGoalCombatMoveBackward>(type, owner);
    case E_LOOK_AT_TARGET: return MakeGoal<GOAPGoalLookAtTarget>(type, owner);
    case E_KILL_TARGET: return MakeGoal<GOAPGoalKillTarget>(type, owner);
    case E_DODGE: return MakeGoal<GOAPGoalDodge>(type, owner);
    case E_DO_BLOCK: return MakeGoal<GOAPGoalDoBlock>(type, owner);
    case E_ALERT: return MakeGoal<GOAPGoalAlert>(type, owner);
    case E_CALM: return MakeGoal<GOAPGoalCalm>(type, owner);
    case E_USE_WORLD_OBJECT: return MakeGoal<GOAPGoalUseWorldObject>(type, owner);
    case E_PLAY_ANIM: return MakeGoal<GOAPGoalPlayAnim>(type, owner);
    case E_IDLE_ANIM: return MakeGoal<GOAPGoalIdleAction>(type, owner);
    case E_REACT_TO_DAMAGE: return MakeGoal<GOAPGoalReactToDamage>(type, owner);
    case E_TELEPORT: return MakeGoal<GOAPGoalTeleport>(type, owner);
    // No line is logged here, unlike for actions. AddGoal passes the null on and leaves its set
    // unchanged.
    default: return nullptr;
  }
}

// Plans hold bare pointers to actions, so whoever receives one must keep it alive for as long as a
// plan may use it.
std::unique_ptr<GOAPAction> GOAPActionFactory::Create(E_GOAPAction type, Agent& owner) {
  using enum E_GOAPAction;
  switch (type) {
    case move: return MakeAction<GOAPActionMove>(type, owner);
    case gotoPos: return MakeAction<GOAPActionGoTo>(type, owner);
    case gotoMeleeRange: return MakeAction<GOAPActionGoToMeleeRange>(type, owner);
    case combatMoveRight: return MakeAction<GOAPActionCombatMoveToRight>(type, owner);
    case combatMoveLeft: return MakeAction<GOAPActionCombatMoveToLeft>(type, owner);
    case combatMoveForward: return MakeAction<GOAPActionCombatMoveForward>(type, owner);
    case combatMoveBackward: return MakeAction<GOAPActionCombatMoveBackward>(type, owner);
    case combatRunForward: return MakeAction<GOAPActionCombatRunForward>(type, owner);
    case combatRunBackward: return MakeAction<GOAPActionCombatRunBackward>(type, owner);
    case lookatTarget: return MakeAction<GOAPActionLookAtTarget>(type, owner);
    case weaponShow: return MakeAction<GOAPActionWeaponShow>(type, owner);
    case weaponHide: return MakeAction<GOAPActionWeaponHide>(type, owner);
    case attackMeleeOnce: return MakeAction<GOAPActionAttackMeleeOnce>(type, owner);
    case attackWhirl: return MakeAction<GOAPActionAttackWhirl>(type, owner);
    case attackBerserk: return MakeAction<GOAPActionAttackBerserk>(type, owner);
    case attackMeleeTwoSwords: return MakeAction<GOAPActionAttackMeleeTwoSwords>(type, owner);
    case attackBow: return MakeAction<GOAPActionAttackBow>(type, owner);
    case attackBoss: return MakeAction<GOAPActionAttackBossSpecial>(type, owner);
    case attackRoll: return MakeAction<GOAPActionAttackRoll>(type, owner);
    case attackCounter: return MakeAction<GOAPActionAttackCounter>(type, owner);
    case orderAttack: return MakeAction<GOAPActionOrderAttack>(type, owner);
    case orderDodge: return MakeAction<GOAPActioOrderDodge>(type, owner);
    case rollToTarget: return MakeAction<GOAPActionRollToTarget>(type, owner);
    case useLever: return MakeAction<GOAPActionUseLever>(type, owner);
    case playAnim: return MakeAction<GOAPActionPlayAnim>(type, owner);
    case injury: return MakeAction<GOAPActionInjury>(type, owner);
    case injuryDirize: return MakeAction<GOAPActionInjuryDirize>(type, owner);
    case death: return MakeAction<GOAPActionDeath>(type, owner);
    case block: return MakeAction<GOAPActionBlock>(type, owner);
    case tount: return MakeAction<GOAPActionIdleActionTount>(type, owner);
    case knockdown: return MakeAction<GOAPActionKnockdown>(type, owner);
    case teleport: return MakeAction<GOAPActionTeleport>(type, owner);
    // Without the action the search merely has fewer steps to choose from, so the kind is named
    // here, where the cause is still known.
    default: Log::Error("GOAPActionFactory -  unknow state {}", EnumName(type)); return nullptr;
  }
}

}  // namespace fb
