/*
 * Answers blocked hits, injuries, knockdowns and death by turning the recorded event into an
 * AgentAction. Start posts the first one, filled from the hit data on the blackboard, and Update
 * reacts to events that arrive while the step runs. Handling an event usually replaces or clears
 * it in the world state, which keeps one hit from being answered twice. Deactivate takes back the
 * flags and events that the step leaves behind.
 */
#include "ai/actions/reaction_actions.h"

#include "ai/actions/attack_actions.h"
#include "platform/math/random.h"

namespace fb {
namespace {

using enum E_PropKey;
using enum E_EventTypes;

// Shared by injury, knockdown and death, which therefore look alike to the planner. Their context
// preconditions choose between them: Hit, Knockdown or Died.
ActionTraits Reaction() {
  return {.cost = 1, .precedence = 100, .interruptible = false, .gives = {{E_EVENT, None}}};
}

template <class Kind>
void CopyLastHit(const BlackBoard& board, Kind& action) {
  action.Attacker = board.Attacker;
  action.FromWeapon = board.AttackerWeapon;
  action.Impuls = board.Impuls;
  // Checked at compile time: a kind without a DamageType member skips this copy, while one without
  // the three fields above does not compile.
  if constexpr (requires { action.DamageType; }) action.DamageType = board.DamageType;
}

/// The character stops thinking until it is reset.
void PostDeath(Posted<AgentActionDeath>& action, Agent& owner) {
  action.Post(owner.BlackBoard, [&](AgentActionDeath& death) { CopyLastHit(owner.BlackBoard, death); });
  owner.WorldState.SetEvent(None);
  // UpdateAgent returns at once while this is set, so goals and steps stay as they are and no
  // further event is handled.
  owner.BlackBoard.DontUpdate = true;
}

}  // namespace

// Each blocked hit is posted through a slot of its own, so Action still tracks the guard and the
// step lasts as long as the guard does.
void GOAPActionBlock::Update() {
  if (State.GetEvent() != HitBlocked) return;
  ActionInjuryBlocked.Post(Board, [this](AgentActionDamageBlocked& blocked) {
    blocked.Attacker = Board.Attacker;
    blocked.AttackerWeapon = Board.AttackerWeapon;
    blocked.BreakBlock = Board.DamageType == E_DamageType::BreakBlock;
  });
  State.SetEvent(None);
}

// The limit is inclusive: at a distance of 4 the guard stays valid, at 4.1 the step is given up.
bool GOAPActionBlock::ValidateAction() const { return !Action.HasFailed() && Board.DistanceToTarget <= 4; }

void GOAPActionBlock::Deactivate() {
  State.SetWSProperty(E_IN_BLOCK, false);
  // A guard holds for 3 s and then lowers, but the goal rests only 2.7 s: its next block would meet this one.
  if (Action.IsRunning()) Board.ActionAdd(AgentActionFactory::Create<AgentActionIdle>());
}

ActionTraits GOAPActionBlock::Traits() const {
  return {.cost = 2, .precedence = 100, .gives = {{E_IN_BLOCK, true}}};
}

void GOAPActionBlock::Start() {
  State.SetWSProperty(E_IN_BLOCK, true);
  if (!Board.DesiredTarget) return;
  Post([this](AgentActionBlock& block) {
    block.Attacker = Board.DesiredTarget;
    block.Time = 3;
  });
}

bool InjuryAction::ValidateContextPreconditions(const Agent&) const { return IsHurt(); }

bool InjuryAction::ValidateAction() const { return Owner.IsAlive() && !Action.HasFailed(); }

ActionTraits InjuryAction::Traits() const { return Reaction(); }

bool InjuryAction::IsHurt() const { return State.GetEvent() == Hit && Owner.IsAlive(); }

// The order matters to the callers: once the event is ImInPain, IsHurt is false, so only a newly
// recorded Hit can post another injury.
void InjuryAction::SendInjury() {
  Post([this](AgentActionInjury& injury) { CopyLastHit(Board, injury); });
  State.SetEvent(ImInPain);
}

void GOAPActionInjury::Update() {
  Interruptible = !Owner.IsAlive();
  if (IsHurt()) SendInjury();
}

void GOAPActionInjury::Deactivate() {
  const WorldStateProp* event = State.GetWSProperty(E_EVENT);
  // Cleared only while the event still carries the time noted in Start. An event with another time
  // is left alone.
  if (event && event->Time == WorldStateTime) State.ClearEvent(ImInPain);
}

void GOAPActionInjury::Start() {
  Interruptible = false;
  if (!IsHurt()) return;
  // Has to be read before SendInjury, which replaces the Hit event.
  WorldStateTime = State.GetWSProperty(E_EVENT)->Time;
  SendInjury();
}

void GOAPActionInjuryDirize::Update() {
  Interruptible = !Owner.IsAlive();
  // With Count at 1 or 2, further hits are counted and answered here. At 3 counting pauses: the
  // code below waits for the third injury to end and then posts one attack, which WasPosted keeps
  // from being repeated.
  if (Count % 3 != 0) return CountInjury();
  if (!Action.HasEnded() || ActionAttack.WasPosted()) return;
  Owner.SoundPlayBerserk();
  Board.Invulnerable = true;
  PostAttackAhead(ActionAttack, Owner, E_AttackType::O);
}

bool GOAPActionInjuryDirize::IsActionComplete() const {
  // Update has to see the ended third injury before this is asked, because until the attack is
  // posted both conditions hold.
  return Action.HasEnded() && !ActionAttack.IsRunning();
}

void GOAPActionInjuryDirize::Deactivate() {
  Board.Invulnerable = false;
  Action.Forget();
  ActionAttack.Forget();
  // Hits recorded during the counterattack were not counted, and this drops them.
  State.ClearEvent(Hit);
}

// Count is kept from one run to the next, so the three injuries may be spread over several runs.
void GOAPActionInjuryDirize::Start() {
  Interruptible = false;
  ActionAttack.Forget();
  Log::Info("A");
  CountInjury();
}

void GOAPActionInjuryDirize::CountInjury() {
  if (!IsHurt()) return;
  ++Count;
  SendInjury();
  Log::Info("GOAPActionInjuryDirize sending injury number {}", Count);
}

bool GOAPActionKnockdown::ValidateContextPreconditions(const Agent&) const {
  return State.GetEvent() == Knockdown && Owner.IsAlive();
}

void GOAPActionKnockdown::Update() {
  const bool struck = State.GetEvent() == Hit || State.GetEvent() == Died;
  // A hit during the step kills only once the motion type is Knockdown as well. Until then the
  // event stays in place for a later Update.
  const bool down = Action.IsRunning() && Board.MotionType == E_MotionType::Knockdown;
  if (!struck || !down) return;
  Owner.LoseAllHealth();
  PostDeath(ActionKill, Owner);
}

void GOAPActionKnockdown::Deactivate() { State.ClearEvent(Knockdown); }

ActionTraits GOAPActionKnockdown::Traits() const { return Reaction(); }

void GOAPActionKnockdown::Start() {
  if (State.GetEvent() != Knockdown) return;
  Post([this](AgentActionKnockdown& knockdown) {
    CopyLastHit(Board, knockdown);
    // With a maximum of 4 s the character stays down between 2.8 and 4 s.
    knockdown.Time = Board.MaxKnockdownTime * Random::Float(0.7f, 1);
  });
  // Unlike an injury, the event stays Knockdown throughout the step, until Deactivate clears it.
  State.SetEvent(Knockdown);
}

bool GOAPActionDeath::ValidateContextPreconditions(const Agent&) const { return State.GetEvent() == Died; }

ActionTraits GOAPActionDeath::Traits() const { return Reaction(); }

void GOAPActionDeath::Start() { PostDeath(Action, Owner); }

}  // namespace fb
