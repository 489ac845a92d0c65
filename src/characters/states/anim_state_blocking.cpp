/*
 * Runs a guard through a raise, a hold, a recoil for a blow, and a closing clip that is either a
 * lowering or a collapse. Update follows the attacker, moves the slide and has NextPhase choose
 * what comes when a phase runs out, while HandleNewAction cuts in with a hit. The end of the guard
 * is fixed once in Start, so a recoil does not push it back.
 */
#include "characters/states/anim_state_blocking.h"

#include "ai/agent.h"
#include "characters/mathfx.h"
#include "characters/sets/anim_set.h"

namespace fb {

void AnimStateBlocking::Start() {
  Enter(E_State::E_START, E_BlockState::Start, E_MotionType::Block);
  StandStill(E_MotionType::Block);
  RotationOk = PositionOK = true;
  BlockEndTime = Time::SinceLevelLoad() + Action->Time;
}

float AnimStateBlocking::Enter(E_State state, E_BlockState clip, E_MotionType motion) {
  State = state;
  Board.MotionType = motion;
  return PlayPhase(Set().GetBlockAnim(clip, Board.WeaponSelected), 0.05f, 0.9f);
}

void AnimStateBlocking::OnDeactivate() {
  Complete(ActionDamageBlocked);
  Complete(Action);
  Board.MotionType = E_MotionType::None;
}

bool AnimStateBlocking::HandleNewAction(AgentAction& action) {
  // The guard stays up, and counts as such, until the machine's next step, so that a counter can follow.
  if (StopForIdle(action)) return true;
  if (Refuse(action)) {
    Log::Error("obsolete AgentActionBlock arrived");
    return true;
  }
  auto* hit = As<AgentActionDamageBlocked>(action);
  if (!hit) return false;
  // An earlier hit may still be in its recoil, so it is completed before its reference is
  // overwritten.
  Complete(ActionDamageBlocked);
  ActionDamageBlocked = hit;
  TakeHit(hit->BreakBlock);
  return true;
}

void AnimStateBlocking::TakeHit(bool breaksBlock) {
  const Vec3 towardsAttacker = DirectionTo(*Action->Attacker);
  if (breaksBlock) {
    const float length = Enter(E_State::E_END, E_BlockState::Failed, E_MotionType::Injury);
    BeginSlide(Transform.Position() - towardsAttacker * 2.0f, length * 0.8f);
  } else {
    Enter(E_State::E_BLOCK_HIT, E_BlockState::HitBlocked, E_MotionType::BlockingAttack);
    BeginSlide(Transform.Position() - towardsAttacker * 0.75f, 0.1f);
  }
}

void AnimStateBlocking::Update() {
  Track(Action->Attacker.Get());
  StepSlide(Mathfx::Sinerp);
  if (IsPhaseOver()) NextPhase();
}

void AnimStateBlocking::NextPhase() {
  if (State == E_State::E_END) return Release();
  Complete(ActionDamageBlocked);
  if (State == E_State::E_START || Time::SinceLevelLoad() < BlockEndTime) {
    Enter(E_State::E_BLOCK, E_BlockState::Loop, E_MotionType::Block);
    // Replaces the end that Enter took from the clip, so the loop fills whatever time is left: a 3
    // s guard whose recoil ends at 1.2 s holds for 1.8 s more.
    EndOfStateTime = BlockEndTime;
  } else {
    Enter(E_State::E_END, E_BlockState::End, E_MotionType::None);
  }
}

}  // namespace fb
