/*
 * Turns the loaded clip records of each soldier into attacks and answers requests for clips.
 * ListClips names the records for loading or checking, and MakeAttacks then copies clip names, and
 * in part hit angles, into the attack members, so it has to run after loading. GetFirstAttackAnim
 * hands out pointers to those members.
 */
#include "characters/sets/soldier_sets.h"

#include "characters/sets/clip_fields.h"
#include "platform/animation/animator.h"

namespace fb {
namespace {

// Only clip, damage and hit angle vary. A record with angle 40 and damage 12 gives {clip, 1, 0.25,
// 0.5, 12, 40, 1}; the record's speed is not carried over.
AnimAttackData QuickCut(const StateAimEnemy& record, float damage) {
  return {record.m_clip, 1, 0.25f, 0.5f, damage, record.m_HitAngle, 1};
}

}  // namespace

void AnimSetEnemyArcher::ListClips(ClipFields& clips) {
  ListSoldierClips(clips, {.armedIdle = "m_StateIdleBow"});
  // Checked as a plain motion, so the bow clip needs no attack events.
  clips.Field("m_stateAtk", m_stateAtk);
}

void AnimSetEnemyArcher::MakeAttacks(float damage) {
  // Uses the first record only, with a fixed angle of 20 in place of the record's own. An empty
  // list makes at() throw.
  AnimAttacksBow = {m_stateAtk.at(0).m_clip, -1, 2.95f, 3, damage, 20, 1};
}

std::string_view AnimSetEnemyArcher::GetIdleActionAnim(E_WeaponType, E_WeaponState) {
  Log::Error("unssupported !!");
  // Still answers with a real clip after logging, so the caller has something to play.
  return AnyClip(m_StateIdle);
}

std::string_view AnimSetEnemyArcher::GetMoveAnim(E_MotionType, E_MoveType move, E_WeaponType,
                                                 E_WeaponState weaponState) {
  return weaponState == E_WeaponState::NotInHands ? AnyClip(m_StateWalk) : StepClip(move);
}

std::string_view AnimSetEnemyArcher::GetRotateAnim(E_MotionType motionType, E_RotationType rotationType) {
  // Goes past AnimSetEnemySoldier straight to AnimSetEnemy, so a change to turning in the soldier
  // class does not reach the archer.
  return AnimSetEnemy::GetRotateAnim(motionType, rotationType);  // NOLINT(bugprone-parent-virtual-call)
}

void AnimSetEnemyPeasant::ListClips(ClipFields& clips) {
  ListSoldierClips(clips, {.down = "m_KnockDown", .lying = "m_knockDownLoop", .up = "m_KnockdownUp"});
  clips.Field("m_stateAtk", m_stateAtk, ClipUse::Blow);
}

void AnimSetEnemyPeasant::MakeAttacks(float damage) {
  // Keeps one attack for each record at the same index. Growing the list can move its elements, so
  // attack pointers handed out earlier must not be kept across this call.
  AnimAttacksSwordList.resize(m_stateAtk.size());
  for (std::size_t i = 0; i < m_stateAtk.size(); ++i) {
    // The speed goes to the animator's clip state, not into the attack, so m_aim must be set by
    // now. Records that name the same clip share one speed, and the last one wins.
    m_aim->State(m_stateAtk[i].m_clip).speed = m_stateAtk[i].m_speed;
    AnimAttacksSwordList[i] = QuickCut(m_stateAtk[i], damage);
  }
}

std::string_view AnimSetEnemyPeasant::GetIdleActionAnim(E_WeaponType weapon, E_WeaponState) {
  return AnyClip(weapon == E_WeaponType::Katana ? m_StateIdleSword : m_StateIdle);
}

void AnimSetEnemySwordsMan::ListClips(ClipFields& clips) {
  ListSoldierClips(clips,
                   {.down = "m_StateKnockdown", .lying = "m_stateKnockDownLoop", .up = "m_stateKnockDownUp"});
  clips.Field("m_stateAtk", m_stateAtk, ClipUse::Blow);
  clips.Field("m_StateAtkCounter", m_StateAtkCounter, ClipUse::Blow);
  clips.Field("m_StateBlockStart", guard_.start);
  clips.Field("m_StateBlockLoop", guard_.loop);
  clips.Field("m_StateBlockHit", guard_.hit);
  clips.Field("m_StateBlockFailed", guard_.failed);
  clips.Field("m_StateBlockEnd", guard_.end);
}

void AnimSetEnemySwordsMan::MakeAttacks(float damage) {
  // Later records of m_stateAtk are listed and checked, but no attack is made from them.
  const StateAimEnemy &cut = m_stateAtk.at(0), &counter = m_StateAtkCounter;
  AnimAttacksSwordL = {cut.m_clip, 0.7f, 0.3f, 0.68f, damage, cut.m_HitAngle, 1};
  AnimAttacksSwordCounter = {counter.m_clip,     0.2f, 1, 0.65f, 0.4f, 0.68f, 0.7f, damage,
                             counter.m_HitAngle, 2};
}

std::string_view AnimSetEnemySwordsMan::GetKnockdowAnim(E_KnockdownState state, E_WeaponType weapon) {
  // A fatality takes the first death clip, not a random one, and has to be caught before the
  // soldier's own choice.
  if (state == E_KnockdownState::Fatality) return m_StateDeaths.at(0).m_clip;
  return AnimSetEnemySoldier::GetKnockdowAnim(state, weapon);
}

AnimAttackData* AnimSetEnemySwordsMan::GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) {
  // Every type except Counter falls back to the ordinary cut.
  return attackType == E_AttackType::Counter ? &AnimAttacksSwordCounter : &AnimAttacksSwordL;
}

void AnimSetEnemyDoubleSwordsman::ListClips(ClipFields& clips) {
  ListSoldierClips(clips, {});
  // At least two, because MakeAttacks reads the records at 0 and 1. With a single record the check
  // complains, and at(1) would throw.
  clips.Field("m_stateAtk", m_stateAtk, ClipUse::Blow, 2);
  clips.Field("m_StateattackWhirl", m_StateattackWhirl);
}

void AnimSetEnemyDoubleSwordsman::MakeAttacks(float damage) {
  AnimAttacksSword1 = QuickCut(m_stateAtk.at(0), damage);
  AnimAttacksSword2 = QuickCut(m_stateAtk.at(1), damage);
  AnimAttackWhirl = {m_StateattackWhirl.m_clip, 1, 0.25f, 0.4f, damage, 20, 1};
}

std::string_view AnimSetEnemyDoubleSwordsman::GetMoveAnim(E_MotionType motion, E_MoveType move,
                                                          E_WeaponType weapon, E_WeaponState weaponState) {
  if (weaponState == E_WeaponState::NotInHands) return AnyClip(m_StateWalk);
  return AnimSetEnemySoldier::GetMoveAnim(motion, move, weapon, weaponState);
}

AnimAttackData* AnimSetEnemyDoubleSwordsman::GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) {
  // X gets the first cut and every other type the second.
  return attackType == E_AttackType::X ? &AnimAttacksSword1 : &AnimAttacksSword2;
}

}  // namespace fb
