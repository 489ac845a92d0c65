/*
 * Chooses enemy clips by motion, weapon state and direction, and prepares what the attacks need.
 * Describe and Check both reach the clip records through ListClips, which derived sets extend.
 * WhenCreated then finds the agent and animator and has the derived set build its attacks from the
 * agent's damage for the level. After that the getters only read the records, picking from a list
 * where a motion has several clips.
 */
#include "characters/sets/anim_set_enemy.h"

#include "ai/agent.h"
#include "characters/sets/clip_fields.h"
#include "game/mission.h"
#include "game/progression/progression_types.h"
#include "platform/animation/animator.h"

namespace fb {

std::string_view GuardClips::For(E_BlockState state) const {
  switch (state) {
    case E_BlockState::Start: return start.m_clip;
    case E_BlockState::Loop: return loop.m_clip;
    case E_BlockState::HitBlocked: return hit.m_clip;
    case E_BlockState::Failed: return failed.m_clip;
    default: return end.m_clip;
  }
}

void AnimSetEnemy::Describe(Description& d) {
  AnimSet::Describe(d);
  d.Field("m_thisagent", m_thisagent);
  d.Field("m_aim", m_aim);
}

void AnimSetEnemy::ListClips(ClipFields& clips) {
  clips.Field("m_StateWalk", m_StateWalk);
  clips.Field("m_StateinjuryDamge", m_StateinjuryDamge);
  clips.Field("m_StateDeaths", m_StateDeaths);
  clips.Field("m_StateRotationLeft", m_StateRotationLeft);
  clips.Field("m_StateRotationRight", m_StateRotationRight);
}

void AnimSetEnemy::Check(ContentCheck& check) const {
  AnimSet::Check(check);
  // The same fallback as in WhenCreated, so the check looks at the agent whose data will supply
  // the damage.
  const Ref<Agent> agent = m_thisagent ? m_thisagent : Object().Get<Agent>();
  check.Require(agent && agent->m_Enemydata, "the Agent's m_Enemydata must be set");
}

void AnimSetEnemy::WhenCreated() {
  // The agent must be found before its damage is read below. A derived WhenCreated can count on
  // both references once this one has returned.
  if (!m_thisagent) m_thisagent = Object().Get<Agent>();
  if (!m_aim) m_aim = Object().Get<Animator>();
  MakeAttacks(m_thisagent->GetdataEnemy(Mission::Instance->m_idLevel).m_Damage);
}

std::string_view AnimSetEnemy::GetRotateAnim(E_MotionType, E_RotationType rotationType) {
  return (rotationType == E_RotationType::Right ? m_StateRotationRight : m_StateRotationLeft).m_clip;
}

// The names vary because each kind may call these four fields differently, while the members
// behind them stay the same.
void AnimSetEnemySoldier::ListSoldierClips(ClipFields& clips, const FieldNames& names) {
  AnimSetEnemy::ListClips(clips);
  clips.Field("m_StateIdle", m_StateIdle);
  clips.Field(names.armedIdle, m_StateIdleSword);
  clips.Field("m_StateRun", m_StateRun);
  clips.Field("m_StateBlockLeft", m_StateBlockLeft);
  clips.Field("m_StateBlockRight", m_StateBlockRight);
  clips.Field("m_StateShowSword", m_StateShowSword);
  clips.Field("m_StateHideSword", m_StateHideSword);
  clips.Field("m_StateMoveLeft", m_StateMoveLeft);
  clips.Field("m_StateMoveRight", m_StateMoveRight);
  clips.Field("m_StateMoveBack", m_StateMoveBack);
  clips.Field("m_StateMoveForward", m_StateMoveForward);
  clips.Field("m_StateRunSword", m_StateRunSword);
  clips.Field("m_StateRunSwordBack", m_StateRunSwordBack);
  clips.Field(names.down, m_knocdown);
  clips.Field(names.lying, m_knocdownLook);
  clips.Field(names.up, m_knocdownUp);
}

std::string_view AnimSetEnemySoldier::GetIdleAnim(E_WeaponType, E_WeaponState weaponState) {
  return AnyClip(weaponState == E_WeaponState::NotInHands ? m_StateIdle : m_StateIdleSword);
}

std::string_view AnimSetEnemySoldier::GetMoveAnim(E_MotionType motion, E_MoveType move, E_WeaponType,
                                                  E_WeaponState weaponState) {
  const bool walks = motion == E_MotionType::Walk;
  // Without a weapon in hand the direction is ignored. With one, walking has a clip for each of
  // four directions, but faster motion only has forward and backward; a sideways run falls through
  // to the idle clip.
  if (weaponState == E_WeaponState::NotInHands) return AnyClip(walks ? m_StateWalk : m_StateRun);
  if (walks) return StepClip(move);
  if (move == E_MoveType::Forward) return m_StateRunSword.m_clip;
  if (move == E_MoveType::Backward) return m_StateRunSwordBack.m_clip;
  return AnyClip(m_StateIdle);
}

std::string_view AnimSetEnemySoldier::StepClip(E_MoveType move) const {
  switch (move) {
    case E_MoveType::Forward: return m_StateMoveForward.m_clip;
    case E_MoveType::Backward: return m_StateMoveBack.m_clip;
    case E_MoveType::StrafeRight: return m_StateMoveRight.m_clip;
    default: return m_StateMoveLeft.m_clip;
  }
}

std::string_view AnimSetEnemySoldier::GetRotateAnim(E_MotionType motionType, E_RotationType rotationType) {
  // Only turning in a block has clips of its own here; other turns use the common pair.
  if (motionType != E_MotionType::Block) return AnimSetEnemy::GetRotateAnim(motionType, rotationType);
  return (rotationType == E_RotationType::Right ? m_StateBlockRight : m_StateBlockLeft).m_clip;
}

std::string_view AnimSetEnemySoldier::GetKnockdowAnim(E_KnockdownState state, E_WeaponType) {
  switch (state) {
    case E_KnockdownState::None: return {};
    case E_KnockdownState::Down: return m_knocdown.m_clip;
    case E_KnockdownState::Up: return m_knocdownUp.m_clip;
    // States other than None, Down and Up get the lying clip, so a new state would show the enemy
    // on the ground.
    default: return m_knocdownLook.m_clip;
  }
}

}  // namespace fb
