/*
 * Plays what a blow does to a character: a flinch, a flinch in growing phases, a death or a
 * knockdown. Each Start picks a clip and sets up the turn and slide it needs, and Update carries
 * them on. Death and knockdown first ask RoomToLie for a place where the whole lying figure fits,
 * and use the plain throw when there is none.
 */
#include "characters/states/reaction_states.h"

#include "ai/agent.h"
#include "characters/mathfx.h"
#include "characters/sets/anim_set.h"
#include "characters/states/lying_room.h"

namespace fb {

void AnimStateInjury::OnActivate(AgentAction* action) {
  AnimState::OnActivate(action);
  StandStill(E_MotionType::None);
}

void AnimStateInjury::OnDeactivate() {
  Complete(Action);
  Board.MotionType = E_MotionType::None;
}

void AnimStateInjury::Start() {
  const float length = PlayPhase(Set().GetInjuryAnim(Action->FromWeapon, Action->DamageType), 0.1f, 1);
  RotationOk = true;
  // Only characters other than the player are turned to the attacker. RotationOk is set beforehand
  // so that Update skips the turn when none is begun.
  if (Action->Attacker && !Owner.IsPlayer()) BeginSmoothTurn(DirectionTo(Action->Attacker->Position()));
  Impuls = Action->Impuls * 10.0f;
  // This slide leads nowhere and serves as a clock: Update uses its progress to fade the push.
  // Without an impulse its time is zero.
  BeginSlide(Transform.Position(), Impuls == kZero ? 0 : length * 0.5f);
  Board.MotionType = E_MotionType::Injury;
}

void AnimStateInjury::Update() {
  if (!RotationOk) StepSmoothTurn(Board.RotationSmooth, Lerp);
  // The push fades from Impuls to nothing: an action impulse of 0.2 starts at 2 m/s and is 1 m/s
  // at half progress. A failed move ends it early.
  if (!PositionOK && !MoveEx(Lerp(Impuls, kZero, AdvanceSlide()) * Time::Delta())) PositionOK = true;
  if (IsPhaseOver()) Release();
}

void AnimStateInjuryPhased::OnActivate(AgentAction* action) {
  // Reset before the base activation, because Start chooses its clip by the phase.
  CurrentPhase = 0;
  AnimState::OnActivate(action);
  StandStill(E_MotionType::Injury);
}

void AnimStateInjuryPhased::OnDeactivate() {
  Complete(Action);
  Board.MotionType = E_MotionType::None;
}

// Each further injury moves one phase on, from 0 through 1 to 2, and the count rises before
// Replace so that Start sees the new phase. In the last phase the action goes to Refuse instead.
bool AnimStateInjuryPhased::HandleNewAction(AgentAction& action) {
  const int lastPhase = 2;
  if (CurrentPhase == lastPhase) return Refuse(action);
  if (As<AgentActionInjury>(action)) ++CurrentPhase;
  return Replace(action);
}

void AnimStateInjuryPhased::Start() {
  PlayPhase(Set().GetInjuryPhaseAnim(CurrentPhase), 0.1f, 1);
  Board.MotionType = E_MotionType::None;
}

void AnimStateInjuryPhased::Update() {
  if (IsPhaseOver()) Release();
}

void AnimStateDeath::Start() {
  const std::string_view clip = Set().GetDeathAnim(Action->FromWeapon, Action->DamageType);
  const float length = CrossFade(clip, 0.1f);
  const Agent* attacker = Action->Attacker.Get();
  const Vec3 thrown = Transform.Position() + (attacker ? attacker->Forward() : Action->Impuls);
  const Quat facing = attacker ? LookRotation(-attacker->Forward()) : Transform.Rotation();
  // The room is sought for the very clip that plays, as the figure lies at its end, so the body
  // settles clear of walls when a place is found.
  const Lying lying = RoomToLie(Owner, Transform.Position(), thrown, facing, Figures.Of(Owner, clip))
                          .value_or(Lying{thrown, facing});
  RotationOk = true;
  if (attacker || lying.facing != facing) BeginSmoothTurn(lying.facing * kForward);
  BeginSlide(lying.feet, length * 0.6f);
  Owner.CallLater("SpawnBlood", length);
  Owner.DisableCollisions();
  StandStill(E_MotionType::None);
}

// Has no check for the end of a phase, so this state does not release itself.
void AnimStateDeath::Update() {
  if (!RotationOk) StepSmoothTurn(Board.RotationSmooth, Lerp);
  StepSlide(Mathfx::Sinerp);
}

void AnimStateKnockdown::Start() {
  const float length = Enter(E_State::Start, E_KnockdownState::Down);
  const Vec3 facing = Action->Attacker ? DirectionTo(*Action->Attacker) : Transform.Forward();
  const std::string_view down = Set().GetKnockdowAnim(E_KnockdownState::Down, Board.WeaponSelected);
  const Vec3 thrown = Transform.Position() + Action->Impuls;
  const Lying lying =
      RoomToLie(Owner, Transform.Position(), thrown, LookRotation(facing), Figures.Of(Owner, down))
          .value_or(Lying{thrown, LookRotation(facing)});
  BeginTurn(lying.facing * kForward, 500);
  BeginSlide(lying.feet, length * 0.4f);
  // Time on the ground counts from the end of the fall. It must be read after Enter has set
  // EndOfStateTime and before NextPhase replaces it.
  KnockdownEndTime = EndOfStateTime + Action->Time;
  StandStill(E_MotionType::Knockdown);
}

float AnimStateKnockdown::Enter(E_State state, E_KnockdownState clip, float fadeInTime) {
  State = state;
  return PlayPhase(Set().GetKnockdowAnim(clip, Board.WeaponSelected), fadeInTime, 0.9f);
}

void AnimStateKnockdown::OnDeactivate() {
  Complete(Action);
  Board.MotionType = E_MotionType::None;
}

// A death on the ground is handled within this state: the fatality clip replaces the current phase
// and the action succeeds at once. Action still holds the knockdown, which OnDeactivate completes.
bool AnimStateKnockdown::HandleNewAction(AgentAction& action) {
  if (Refuse(action)) {
    Log::Error("{} was knocked down while it was down", Transform.name);
    return true;
  }
  if (!As<AgentActionDeath>(action)) return false;
  Enter(E_State::Death, E_KnockdownState::Fatality, 0.1f);
  action.SetSuccess();
  Board.MotionType = E_MotionType::Death;
  return true;
}

void AnimStateKnockdown::Update() {
  // After a fatality the turn, the slide and the phases all stop, so the body does not get up.
  if (State == E_State::Death) return;
  StepTurn();
  StepSlide(Mathfx::Sinerp);
  if (IsPhaseOver()) NextPhase();
}

// Collisions are off while the body lies in its loop and return as it begins to rise. The loop
// lasts until KnockdownEndTime, whatever the length of its clip.
void AnimStateKnockdown::NextPhase() {
  if (State == E_State::Start) {
    Enter(E_State::Loop, E_KnockdownState::Loop);
    EndOfStateTime = KnockdownEndTime;
    Owner.DisableCollisions();
  } else if (State == E_State::Loop) {
    Enter(E_State::End, E_KnockdownState::Up);
    Owner.EnableCollisions();
  } else {
    Release();
  }
}

}  // namespace fb
