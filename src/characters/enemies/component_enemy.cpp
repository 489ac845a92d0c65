/*
 * Gives each kind of enemy its actions and goals, and changes its fear and rage as it fights.
 * WhenStarted calls the kind's RegisterRepertoire, which builds on shared lists such as
 * AddFootwork, then sets up the agent's planning and registers the component as an action handler.
 * After that HandleAction and EveryPhysicsStep adjust the black board; kinds that override them
 * decide whether the base's UpdateCombatSetting still runs. All of it goes through Owner, which
 * WhenCreated has to find first.
 */
#include "characters/enemies/component_enemy.h"

#include "ai/agent.h"
#include "characters/footsteps.h"
#include "platform/audio/audio_source.h"

namespace fb {

using enum E_GOAPAction;
using enum E_GOAPGoals;

void ComponentEnemy::Describe(Description& d) {
  d.Method("Activate", this, &ComponentEnemy::Activate);
  d.Method("Deactivate", this, &ComponentEnemy::Deactivate);
}

// The fb:: is needed because the member function Agent hides the class name here.
void ComponentEnemy::WhenCreated() { Owner = Object().Get<fb::Agent>(); }

void ComponentEnemy::WhenStarted() {
  RegisterRepertoire();
  Owner->InitializeGOAP();
  Board().ActionHandlerAdd(*this);
}

void ComponentEnemy::Activate(SceneObject& /*spawn*/) {
  Board().Rage = Board().RageMin;
  Owner->WriteInitialWorldState();
}

void ComponentEnemy::Add(std::initializer_list<E_GOAPAction> actions) {
  for (const E_GOAPAction action : actions) Owner->AddGOAPAction(action);
}

void ComponentEnemy::Add(std::initializer_list<E_GOAPGoals> goals) {
  for (const E_GOAPGoals goal : goals) Owner->AddGOAPGoal(goal);
}

BlackBoard& ComponentEnemy::Board() const { return Owner->BlackBoard; }

// Comes first in each soldier's repertoire, so these goals win ties against the kind's own:
// E_KILL_TARGET beats an equally relevant E_ALERT.
void ComponentEnemySoldier::AddFootwork() {
  Add({gotoMeleeRange, combatMoveRight, combatMoveLeft, combatMoveForward, combatMoveBackward});
  Add({E_COMBAT_MOVE_RIGHT, E_COMBAT_MOVE_LEFT, E_COMBAT_MOVE_FORWARD, E_COMBAT_MOVE_BACKWARD,
       E_LOOK_AT_TARGET, E_KILL_TARGET});
}

void ComponentEnemySoldier::AddSwordFootwork() {
  AddFootwork();
  Add({combatRunForward, combatRunBackward, lookatTarget, weaponShow, weaponHide});
}

// An action that is neither changes nothing. An attack drops rage to its minimum at once, however
// high it was.
void ComponentEnemySoldier::FollowFearAndRage(const AgentAction& action) {
  BlackBoard& board = Board();
  if (dynamic_cast<const AgentActionInjury*>(&action)) {
    board.SetFear(board.Fear + board.FearInjuryModificator);
  } else if (dynamic_cast<const AgentActionAttack*>(&action)) {
    board.SetRage(board.RageMin);
    board.SetFear(board.Fear + board.FearAttackModificator);
  }
}

void ComponentEnemyPeasant::RegisterRepertoire() {
  AddSwordFootwork();
  Add({attackMeleeOnce, injury, knockdown, death});
  Add({E_ALERT, E_CALM, E_REACT_TO_DAMAGE});
}

// Does not call the base, so on an action the peasant's temper follows these rules alone. A hit
// moves both meters by their modificators, and a step backwards brings fear down to its minimum.
void ComponentEnemyPeasant::HandleAction(AgentAction& action) {
  BlackBoard& board = Board();
  FollowFearAndRage(action);
  if (dynamic_cast<AgentActionInjury*>(&action)) board.SetRage(board.Rage + board.RageInjuryModificator);
  const auto* step = dynamic_cast<AgentActioCombatMove*>(&action);
  if (step && step->MoveType == E_MoveType::Backward) board.SetFear(board.FearMin);
}

void ComponentEnemySwordsman::RegisterRepertoire() {
  AddSwordFootwork();
  Add({attackMeleeOnce, attackCounter, block, playAnim, tount, injury, knockdown, death});
  Add({E_DO_BLOCK, E_ALERT, E_CALM, E_USE_WORLD_OBJECT, E_PLAY_ANIM, E_IDLE_ANIM, E_REACT_TO_DAMAGE});
}

void ComponentEnemyDoubleSwordsman::RegisterRepertoire() {
  AddSwordFootwork();
  Add({attackMeleeTwoSwords, attackWhirl, playAnim, tount, injury, knockdown, death});
  Add({E_ALERT, E_CALM, E_USE_WORLD_OBJECT, E_PLAY_ANIM, E_IDLE_ANIM, E_REACT_TO_DAMAGE});
}

void ComponentEnemyArcher::RegisterRepertoire() {
  AddFootwork();
  Add({lookatTarget, weaponShow, attackBow, injury, knockdown, death});
  Add({E_ALERT, E_REACT_TO_DAMAGE});
}

// Replaces the base's update. With a target, rage moves at any distance, but fear only below 3.5.
// A RageModificator of 0.1 at 50 steps a second asks for 5 a second.
void ComponentEnemyArcher::EveryPhysicsStep() {
  BlackBoard& board = Board();
  if (!board.DesiredTarget) return;
  const float tooClose = 3.5f;
  if (Distance(board.DesiredTarget->Position(), Owner->Position()) < tooClose)
    board.SetFear(board.Fear + board.FearModificator);
  board.SetRage(board.Rage + board.RageModificator);
}

void ComponentEnemyBoss::Activate(SceneObject& spawn) {
  ComponentEnemy::Activate(spawn);
  // Comes after the base call, so that writing the initial state cannot undo it.
  Owner->WorldState.SetWSProperty(E_PropKey::E_WEAPON_IN_HANDS, true);
}

void ComponentEnemyBoss::AddApproach() {
  Add({gotoMeleeRange, combatMoveForward, lookatTarget});
  Add({E_COMBAT_MOVE_FORWARD, E_LOOK_AT_TARGET, E_KILL_TARGET});
}

void ComponentEnemyMiniBoss::Describe(Description& d) {
  ComponentEnemy::Describe(d);
  d.Field("ScreamSound", ScreamSound);
}

void ComponentEnemyMiniBoss::WhenCreated() {
  ComponentEnemy::WhenCreated();
  Audio = Object().Get<AudioSource>();
}

void ComponentEnemyMiniBoss::RegisterRepertoire() {
  AddApproach();
  Add({attackMeleeOnce, attackRoll, playAnim, injury, death});
  Add({E_PLAY_ANIM, E_REACT_TO_DAMAGE});
}

void ComponentEnemyMiniBoss::HandleAction(AgentAction& action) {
  ComponentEnemy::HandleAction(action);
  if (dynamic_cast<AgentActionPlayIdleAnim*>(&action)) Audio->PlayOneShot(ScreamSound);
}

void ComponentEnemyBossDirize::RegisterRepertoire() {
  AddApproach();
  Add({attackBoss, attackMeleeOnce, playAnim, injuryDirize, death});
  Add({E_REACT_TO_DAMAGE});
}

void ComponentEnemyBossDirize::AfterFrame() { PlayFootsteps(*Owner, StepTime); }

void ComponentEnemyBossDirize::Activate(SceneObject& spawn) {
  ComponentEnemyBoss::Activate(spawn);
  // Compared with the level clock, 0 lies in the past, so the first step sounds as soon as the
  // boss walks.
  StepTime = 0;
}

}  // namespace fb
