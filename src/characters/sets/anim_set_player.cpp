/*
 * Turns a player class's clip records and current stats into clip speeds and attacks, then answers
 * which clip suits a motion. Each attack joins three sources: its content record, a fixed table
 * row, and damage and critical chance from the character data. WhenCreated does this once, so
 * later changes to the stats do not reach attacks already made. During play, clip events call back
 * into the set, which passes them on as flags on the agent.
 */
#include "characters/sets/anim_set_player.h"

#include "ai/agent.h"
#include "characters/sets/clip_fields.h"
#include "game/progression/data_character_ingame.h"
#include "platform/animation/animator.h"
#include "platform/scene/object_template.h"

namespace fb {
namespace {

constexpr const char* kTrails = "trails_combo01";

/// What the attacks of all classes have in common.
struct AttackRow {
  // Rows are matched to attacks by position: the first 15 belong to the chain in the order of
  // m_AttackClip, the last three to the skills. Moving a row gives its values to another attack.
  float moveDistance, hitTime, moveStartTime, moveEndTime;
  bool breakBlock, useImpuls, sloMotion;
};

// clang-format off
constexpr AttackRow kAttackRows[] = {
    {0.2f, 0.23f, 0.05f, 0.366f, false, false, false},
    {0.1f, 0.22f, 0.15f, 0.35f,  false, false, false},
    {0.3f, 0.25f, 0.2f,  0.3f,   false, false, false},
    {0.4f, 0.28f, 0.22f, 0.35f,  false, true,  false},
    {0.2f, 0.3f,  0.15f, 0.35f,  false, true,  true},
    {0.2f, 0.38f, 0.3f,  0.4f,   true,  false, false},
    {0.2f, 0.34f, 0.1f,  0.35f,  true,  false, false},
    {0.7f, 0.5f,  0.36f, 0.55f,  true,  false, false},
    {0.2f, 0.45f, 0.15f, 0.45f,  true,  false, false},
    {1.0f, 0.51f, 0.15f, 0.6f,   true,  true,  true},
    {0.2f, 0.25f, 0.15f, 0.44f,  false, true,  true},
    {0.9f, 0.35f, 0.25f, 0.4f,   false, true,  false},
    {0.3f, 0.51f, 0.15f, 0.6f,   true,  true,  true},
    {0.4f, 0.25f, 0.15f, 0.44f,  false, true,  true},
    {0.5f, 0.35f, 0.25f, 0.4f,   false, true,  false},
    // The skills
    {0.3f, 0.35f, 0.25f, 0.4f,   false, false, false},
    {0.5f, 0.35f, 0.15f, 0.3f,   false, false, false},
    {0.5f, 0.35f, 0.15f, 0.5f,   false, false, true},
};
// clang-format on

bool IsDrawn(E_WeaponState state) { return state != E_WeaponState::NotInHands; }

}  // namespace

void AnimSetPlayer::Describe(Description& d) {
  AnimSet::Describe(d);
  d.Field("anims", anims);
  // Clip events find these methods by name, so the names must match those used in the clips.
  d.Method("Atk", this, &AnimSetPlayer::Atk);
  d.Method("EndAtk", this, &AnimSetPlayer::EndAtk);
  d.Method("EndSkill", this, &AnimSetPlayer::EndSkill);
}

void AnimSetPlayer::ListClips(ClipFields& clips) {
  clips.Field("m_AttackClip", m_AttackClip, ClipUse::Blow, kChainLength);
  clips.Field("m_clipSkin", m_clipSkin, ClipUse::Skill, kSkillCount);
  clips.Field("m_clipIdleSword", m_clipIdleSword);
  clips.Field("m_clipIdle", m_clipIdle);
  clips.Field("m_clipRunSword", m_clipRunSword);
  clips.Field("m_clipRun", m_clipRun);
  clips.Field("m_clipDeathBack", m_clipDeathBack);
  clips.Field("m_clipDeathFront", m_clipDeathFront);
  clips.Field("m_clipinjuryBack", m_clipinjuryBack);
  clips.Field("m_clipinjuryFront", m_clipinjuryFront);
  clips.Field("m_listWalk", m_listWalk);
  clips.Field("m_listWalkSword", m_listWalkSword);
  clips.Field("m_clipevadeSword", m_clipevadeSword);
  clips.Field("m_clipevadeNoSword", m_clipevadeNoSword);
  clips.Field("m_showSwordRun", m_showSwordRun);
  clips.Field("m_HidSwordRun", m_HidSwordRun);
  clips.Field("m_UseLever", m_UseLever);
  clips.Fixed({"attackJump"});
}

void AnimSetPlayer::Check(ContentCheck& check) const {
  AnimSet::Check(check);
  check.RequireSet(anims, "anims");
  // WhenCreated uses the loaded template without a test, so its absence has to be reported here.
  check.RequireSet(Assets::Load<ObjectTemplate>(kTrails), kTrails);
}

// Needs anims from content, since InitAnimations writes to its states. The trails start hidden,
// and m_ThisAgen must be set before a clip event can arrive.
void AnimSetPlayer::WhenCreated() {
  InitAnimations();
  m_ThisAgen = Object().Get<Agent>();
  Trails = &Assets::Load<ObjectTemplate>(kTrails)->Instantiate();
  Trails->SetActiveWithChildren(false);
  MakeAttacks();
}

void AnimSetPlayer::InitAnimations() {
  // Haste is added to the recorded speed, not multiplied: with an m_AtkSpeed of 100, a recorded
  // 1.5 becomes 2.5. Only the chain gets it; injuries play at their recorded speed and skill clips
  // are not touched.
  const float haste = DataCharacterIngame::Instance()->m_DataCurrentCharacater.m_AtkSpeed / 100;
  for (const StateClipPlayer& record : m_AttackClip)
    anims->State(record.m_clip).speed = record.m_Speed + haste;
  for (const auto* injuries : {&m_clipinjuryBack, &m_clipinjuryFront}) {
    for (const StateClipPlayer& record : *injuries) anims->State(record.m_clip).speed = record.m_Speed;
  }
}

void AnimSetPlayer::MakeAttacks() {
  const DataCharacterIngame& character = *DataCharacterIngame::Instance();
  const DataPlayer& stats = character.m_DataCurrentCharacater;
  for (std::size_t i = 0; i < kChainLength; ++i)
    MakeAttack(i, m_AttackClip.at(i), stats.m_Damage, stats.m_critRate);
  const std::array skills{character.m_dataSkill1, character.m_dataskill2, character.m_dataskill3};
  // Skills follow the chain in the table, so skill 0 takes row 15. Their damage is a percentage of
  // the character's: 40 with a skill value of 150 gives 40 * 150 / 100 = 60. Critical chance comes
  // from the skill alone.
  for (std::size_t i = 0; i < kSkillCount; ++i)
    MakeAttack(kChainLength + i, m_clipSkin.at(i), stats.m_Damage * skills[i].m_damage / 100,
               skills[i].m_CritRate);
}

void AnimSetPlayer::MakeAttack(std::size_t row, const StateClipPlayer& record, float damage,
                               float criticalChance) {
  const AttackRow& fixed = kAttackRows[row];
  // The new attack is assigned into its existing slot, so a pointer to that slot stays valid. The
  // last argument marks rows from 15 on as skills.
  AttackData[row] =
      AnimAttackData(record.m_clip, record.m_TimeCastEvent, fixed.moveDistance, fixed.hitTime,
                     fixed.moveStartTime, fixed.moveEndTime, record.m_TimeEndAttack, damage,
                     record.m_angleHit, record.m_HitMomento, record.m_TypeCrit, criticalChance, false,
                     fixed.breakBlock, fixed.useImpuls, fixed.sloMotion, row >= kChainLength);
}

std::string_view AnimSetPlayer::GetIdleAnim(E_WeaponType, E_WeaponState weaponState) {
  return AnyClip(IsDrawn(weaponState) ? m_clipIdleSword : m_clipIdle);
}

// Motions other than walking all get a run clip, and the move direction plays no part.
std::string_view AnimSetPlayer::GetMoveAnim(E_MotionType motion, E_MoveType, E_WeaponType,
                                            E_WeaponState weaponState) {
  if (motion == E_MotionType::Walk) return AnyClip(IsDrawn(weaponState) ? m_listWalkSword : m_listWalk);
  return AnyClip(IsDrawn(weaponState) ? m_clipRunSword : m_clipRun);
}

std::string_view AnimSetPlayer::GetRollAnim(E_WeaponType, E_WeaponState weaponState) {
  return (IsDrawn(weaponState) ? m_clipevadeSword : m_clipevadeNoSword).m_clip;
}

// The jump clip has no content field, which is why ListClips adds it by its fixed name. Objects of
// other kinds fall back to an idle clip.
std::string_view AnimSetPlayer::GetUseAnim(E_InteractionObjects objectType, E_InteractionType) {
  if (objectType == E_InteractionObjects::UseLever) return m_UseLever.m_clip;
  return objectType == E_InteractionObjects::UseExperience ? "attackJump" : AnyClip(m_clipIdle);
}

std::string_view AnimSetPlayer::GetInjuryAnim(E_WeaponType, E_DamageType type) {
  // Damage types other than Back use the front clips.
  return AnyClip(type == E_DamageType::Back ? m_clipinjuryBack : m_clipinjuryFront);
}

std::string_view AnimSetPlayer::GetDeathAnim(E_WeaponType, E_DamageType type) {
  return AnyClip(type == E_DamageType::Back ? m_clipDeathBack : m_clipDeathFront);
}

void AnimSetPlayer::Atk() { m_ThisAgen->m_CheckAttacking = true; }

void AnimSetPlayer::EndAtk() { m_ThisAgen->m_EndAttacking = true; }

// Ends the protection that CreateOrderSkin gave with the order. SettleSkillOrder leaves it in
// place while m_Skilled is set, so a skill clip without this event would not end it here.
void AnimSetPlayer::EndSkill() {
  m_ThisAgen->m_EndCheckSkill = true;
  m_ThisAgen->BlackBoard.Invulnerable = false;
}

}  // namespace fb
