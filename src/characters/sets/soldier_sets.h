/*
 * Declares four soldier sets that differ in their clips and in how they choose an attack. Each
 * names its records in ListClips and builds its attack members in MakeAttacks. The attack getters
 * return pointers into those members, so they are useful only after MakeAttacks has run and only
 * while the set exists.
 */
#pragma once

#include "characters/sets/anim_set_enemy.h"

namespace fb {

class AnimSetEnemyArcher : public AnimSetEnemySoldier {
 public:
  std::string_view GetIdleActionAnim(E_WeaponType, E_WeaponState) override;
  std::string_view GetMoveAnim(E_MotionType, E_MoveType move, E_WeaponType,
                               E_WeaponState weaponState) override;
  std::string_view GetRotateAnim(E_MotionType motionType, E_RotationType rotationType) override;
  // The archer has no guard clips, so every block state shows an idle clip.
  std::string_view GetBlockAnim(E_BlockState, E_WeaponType) override { return AnyClip(m_StateIdle); }
  std::string_view GetShowWeaponAnim(E_WeaponType) override { return AnyClip(m_StateIdleSword); }
  std::string_view GetHideWeaponAnim(E_WeaponType) override { return AnyClip(m_StateIdle); }
  AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType) override { return &AnimAttacksBow; }

  AnimAttackData AnimAttacksBow;

 private:
  void ListClips(ClipFields& clips) override;
  void MakeAttacks(float damage) override;
};

class AnimSetEnemyPeasant : public AnimSetEnemySoldier {
 public:
  std::string_view GetIdleActionAnim(E_WeaponType weapon, E_WeaponState) override;
  std::string_view GetBlockAnim(E_BlockState, E_WeaponType) override { return AnyClip(m_StateIdle); }
  AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType) override {
    // Draws anew on each call, so a caller that needs the same attack throughout must keep the
    // pointer. The list must have been filled first.
    return &Random::Pick(AnimAttacksSwordList);
  }

  // One attack for each m_stateAtk record, in the same order.
  std::vector<AnimAttackData> AnimAttacksSwordList;

 private:
  void ListClips(ClipFields& clips) override;
  void MakeAttacks(float damage) override;
};

class AnimSetEnemySwordsMan : public AnimSetEnemySoldier {
 public:
  std::string_view GetBlockAnim(E_BlockState state, E_WeaponType) override { return guard_.For(state); }
  std::string_view GetKnockdowAnim(E_KnockdownState state, E_WeaponType weapon) override;
  AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) override;

  AnimAttackData AnimAttacksSwordL, AnimAttacksSwordCounter;
  StateAimEnemy m_StateAtkCounter;

 private:
  void ListClips(ClipFields& clips) override;
  void MakeAttacks(float damage) override;

  // Filled from five separate content fields in ListClips, one for each stage of a block.
  GuardClips guard_;
};

class AnimSetEnemyDoubleSwordsman : public AnimSetEnemySoldier {
 public:
  std::string_view GetMoveAnim(E_MotionType motion, E_MoveType move, E_WeaponType weapon,
                               E_WeaponState weaponState) override;
  AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) override;
  AnimAttackData* GetWhirlAttackAnim() override { return &AnimAttackWhirl; }

  // The first answers attack type X, the second all other types, and the whirl has a getter of its
  // own.
  AnimAttackData AnimAttacksSword1, AnimAttacksSword2, AnimAttackWhirl;
  StateAimEnemy m_StateattackWhirl;

 private:
  void ListClips(ClipFields& clips) override;
  void MakeAttacks(float damage) override;
};

}  // namespace fb
