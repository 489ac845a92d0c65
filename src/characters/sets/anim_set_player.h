/*
 * Holds a player class's clips and the attacks built from them. Content fills the clip records and
 * the animator; creation then sets speeds, finds the agent, makes the trails and fills the attack
 * array. From then on the getters choose clips by motion and weapon state, while clip events
 * report the progress of an attack to the agent.
 */
#pragma once

#include <array>
#include <vector>

#include "characters/sets/anim_set.h"
#include "characters/sets/clip_records.h"

namespace fb {

class Agent;

/// The clips of a class, and its attacks at the stats with which it entered the level.
class AnimSetPlayer : public AnimSet {
 public:
  // These two counts fix the layout of AttackData: indices 0 to 14 are the chain and 15 to 17 the
  // skills. The fixed attack table must keep the same order and length.
  static constexpr std::size_t kChainLength = 15;
  static constexpr std::size_t kSkillCount = 3;

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;

  std::string_view GetIdleAnim(E_WeaponType, E_WeaponState weaponState) override;
  std::string_view GetIdleActionAnim(E_WeaponType, E_WeaponState) override { return AnyClip(m_clipIdle); }
  std::string_view GetMoveAnim(E_MotionType motion, E_MoveType, E_WeaponType,
                               E_WeaponState weaponState) override;
  std::string_view GetRollAnim(E_WeaponType, E_WeaponState weaponState) override;
  std::string_view GetShowWeaponAnim(E_WeaponType) override { return m_showSwordRun.m_clip; }
  std::string_view GetHideWeaponAnim(E_WeaponType) override { return m_HidSwordRun.m_clip; }
  std::string_view GetUseAnim(E_InteractionObjects objectType, E_InteractionType) override;
  std::string_view GetInjuryAnim(E_WeaponType, E_DamageType type) override;
  std::string_view GetDeathAnim(E_WeaponType, E_DamageType type) override;

  void InitAnimations();

  // Clip events
  void Atk();
  void EndAtk();
  void EndSkill();

  // Set by content, unlike Trails and m_ThisAgen, which WhenCreated fills.
  Ref<Animator> anims;
  /// The chain, then the skills.
  std::array<AnimAttackData, kChainLength + kSkillCount> AttackData;
  Ref<SceneObject> Trails;
  Ref<Agent> m_ThisAgen;
  // Entry i of m_AttackClip makes attack i, and entry i of m_clipSkin makes attack 15 + i. Lists
  // shorter than the two counts make at() throw on creation.
  std::vector<StateClipPlayer> m_AttackClip, m_clipSkin;
  std::vector<StateClipPlayer> m_clipIdleSword, m_clipIdle;
  std::vector<StateClipPlayer> m_clipRunSword, m_clipRun;
  std::vector<StateClipPlayer> m_clipDeathBack, m_clipDeathFront;
  std::vector<StateClipPlayer> m_clipinjuryBack, m_clipinjuryFront;
  std::vector<StateClipPlayer> m_listWalk, m_listWalkSword;
  StateClipPlayer m_clipevadeSword, m_clipevadeNoSword;
  StateClipPlayer m_showSwordRun, m_HidSwordRun;
  StateClipPlayer m_UseLever;

 private:
  void ListClips(ClipFields& clips) override;
  void MakeAttacks();
  void MakeAttack(std::size_t row, const StateClipPlayer& record, float damage, float criticalChance);
};

}  // namespace fb
