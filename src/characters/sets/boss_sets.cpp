/*
 * Answers which clips and attacks the bosses use. The mini boss works from content records and
 * builds its attacks from a damage value, while the other bosses take their clips from fixed names
 * and their attacks from members. Each ListClips below the common boss set first calls its base
 * and then adds its own clips, so the list grows along the class chain. A clip that a getter can
 * return belongs in that list, or loading and checking will not know of it.
 */
#include "characters/sets/boss_sets.h"

#include "ai/agent.h"
#include "characters/sets/clip_fields.h"
#include "platform/animation/animator.h"

namespace fb {
namespace {

// The position is the phase number that GetInjuryPhaseAnim receives, so the order matters.
constexpr std::array<std::string_view, 4> kInjuryPhases{"injury1", "injury2", "injury3", "injuryEnd"};

// Both sword attacks of the mini boss share these values and differ only in clip.
AnimAttackData HeavyCut(const StateAimEnemy& record, float damage) {
  return {record.m_clip, 0.2f, 0.7f, 0.6f, 0.4f, 0.85f, 0.9f, damage, 20, 2.5f};
}

}  // namespace

void AnimSetEnemyMiniBoss::ListClips(ClipFields& clips) {
  AnimSetEnemy::ListClips(clips);
  clips.Field("m_stateAtk", m_stateAtk, ClipUse::Blow, 2);
  clips.Field("m_StateidleTount", m_StateidleTount);
  clips.Field("m_StateIdleSword", m_StateIdleSword);
  clips.Field("m_stateStartBlock", guard_.start);
  clips.Field("m_stateLoopBlock", guard_.loop);
  clips.Field("m_stateHitBlock", guard_.hit);
  clips.Field("m_stateFaileBlock", guard_.failed);
  clips.Field("m_stateEndBlock", guard_.end);
  // These clips have no content field. WhenCreated also looks up the first and last of them by
  // name.
  clips.Fixed({"attackRollStart", "attackRollLoop", "attackRollEnd"});
}

void AnimSetEnemyMiniBoss::Check(ContentCheck& check) const {
  AnimSetEnemy::Check(check);
  // Without an Agent on the object there are no sounds to count, so this part is skipped.
  if (const Ref<Agent> agent = Object().Get<Agent>())
    check.RequireAtLeast(agent->RollSounds, 3, "RollSounds");
}

void AnimSetEnemyMiniBoss::WhenCreated() {
  // Must come first: it finds m_aim, which the lines below use, and makes the attacks.
  AnimSetEnemy::WhenCreated();
  for (const StateAimEnemy& death : m_StateDeaths) m_aim->State(death.m_clip).speed = 1.5f;
  m_aim->State("attackRollStart").speed = 0.4f;
  m_aim->State("attackRollEnd").speed = 0.7f;
  for (const StateAimEnemy& injury : m_StateinjuryDamge) m_aim->State(injury.m_clip).speed = 1.2f;
}

// Entry 0 becomes the L attack and entry 1 the S attack, so content must give two, as ListClips
// states. An arena wave calls this again through SetDataEnemyArena, which replaces all three
// attacks with the new damage.
void AnimSetEnemyMiniBoss::MakeAttacks(float damage) {
  AnimAttacksSwordL = HeavyCut(m_stateAtk.at(0), damage);
  AnimAttacksSwordS = HeavyCut(m_stateAtk.at(1), damage);
  AnimRollAttack = {"", 0, 0.5f, 1.5f, damage, 20, 3};
}

void AnimSetEnemyBoss::ListClips(ClipFields& clips) {
  clips.Fixed({names_.idle, names_.walk, names_.turnLeft, names_.turnRight, names_.death});
}

std::string_view AnimSetEnemyBoss::GetRotateAnim(E_MotionType, E_RotationType rotationType) {
  return rotationType == E_RotationType::Right ? names_.turnRight : names_.turnLeft;
}

void AnimSetEnemyBoss01::ListClips(ClipFields& clips) {
  AnimSetEnemyBoss::ListClips(clips);
  clips.Fixed({names_.injury, "knockdown", "knockdownLoop", "knockdownUp"});
  // The names are read from the attacks themselves, so a clip changed there is listed correctly
  // without an edit here.
  clips.Fixed({AnimAttacksSwordL.AnimName, AnimAttacksSwordS.AnimName, AnimAttacksBash.AnimName,
               AnimAttacksAfterknockdown.AnimName},
              ClipUse::Blow);
}

std::string_view AnimSetEnemyBoss01::GetKnockdowAnim(E_KnockdownState state, E_WeaponType) {
  switch (state) {
    case E_KnockdownState::Down: return "knockdown";
    case E_KnockdownState::Loop: return "knockdownLoop";
    case E_KnockdownState::Up: return "knockdownUp";
    // States without a clip here give an empty name, which stands for no such motion.
    default: return {};
  }
}

AnimAttackData* AnimSetEnemyBoss01::GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) {
  switch (attackType) {
    case E_AttackType::X: return &AnimAttacksSwordL;
    case E_AttackType::BossBash: return &AnimAttacksBash;
    case E_AttackType::Fatality: return &AnimAttacksAfterknockdown;
    // Attack types without a case of their own also get this attack, so the result is never null.
    default: return &AnimAttacksSwordS;
  }
}

void AnimSetEnemyBoss02::ListClips(ClipFields& clips) {
  AnimSetEnemyBoss::ListClips(clips);
  clips.Fixed({names_.injury, names_.taunt, "rotateBlockLeft", "rotateBlockRight"});
  clips.Fixed(
      {guard_.start.m_clip, guard_.loop.m_clip, guard_.hit.m_clip, guard_.failed.m_clip, guard_.end.m_clip});
  clips.Fixed({AnimAttacksSwordL.AnimName, AnimAttacksSwordS.AnimName}, ClipUse::Blow);
}

void AnimSetEnemyBoss02::WhenCreated() {
  // These names are written out rather than taken from names_ or guard_, so a change there does
  // not reach this list.
  for (const char* clip : {"idleSword", "walkSword", "attackA", "attackB", "blockStart", "blockLoop",
                           "blockEnd", "blockFailed", "blockHit"})
    Object().Get<Animator>()->State(clip).layer = 0;
}

std::string_view AnimSetEnemyBoss02::GetRotateAnim(E_MotionType motionType, E_RotationType rotationType) {
  // Only turning in a block differs; other turns keep the common boss clips.
  if (motionType != E_MotionType::Block) return AnimSetEnemyBoss::GetRotateAnim(motionType, rotationType);
  return rotationType == E_RotationType::Right ? "rotateBlockRight" : "rotateBlockLeft";
}

AnimAttackData* AnimSetEnemyBoss02::GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) {
  return attackType == E_AttackType::X ? &AnimAttacksSwordL : &AnimAttacksSwordS;
}

void AnimSetEnemyBossDirize::ListClips(ClipFields& clips) {
  AnimSetEnemyBoss::ListClips(clips);
  clips.Fixed({names_.taunt});
  for (const std::string_view phase : kInjuryPhases) clips.Fixed({phase});
  clips.Fixed({AnimAttackX.AnimName, AnimAttackBerserk.AnimName, AnimAttackInjury.AnimName}, ClipUse::Blow);
}

std::string_view AnimSetEnemyBossDirize::GetInjuryPhaseAnim(int phase) {
  // Phases 0 to 3 have a clip, 3 being "injuryEnd"; -1 or 4 gives an empty name. The signed size
  // lets a negative phase be refused before the cast to an index.
  return phase >= 0 && phase < std::ssize(kInjuryPhases) ? kInjuryPhases[static_cast<std::size_t>(phase)]
                                                         : "";
}

AnimAttackData* AnimSetEnemyBossDirize::GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) {
  switch (attackType) {
    case E_AttackType::X: return &AnimAttackX;
    case E_AttackType::O: return &AnimAttackInjury;
    case E_AttackType::Berserk: return &AnimAttackBerserk;
    // Unlike the two sets above, this one has no attack to fall back on, so callers must expect
    // null for other types.
    default: return nullptr;
  }
}

}  // namespace fb
