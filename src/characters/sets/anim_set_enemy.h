// What the sets of enemies have in common when content names their clips.
#pragma once

#include <vector>

#include "characters/sets/anim_set.h"
#include "characters/sets/clip_records.h"

namespace fb {

class Agent;

/// One of these is picked at random; most hold just one.
using EnemyClips = std::vector<StateAimEnemy>;

/// The five clips of a guard.
struct GuardClips {
  std::string_view For(E_BlockState state) const;

  StateAimEnemy start, loop, hit, failed, end;
};

/// An enemy whose attacks do the damage of its table row for the level, or that of an arena wave.
class AnimSetEnemy : public AnimSet {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;

  void SetDataEnemyArena(float damge) override { MakeAttacks(damge); }
  std::string_view GetRotateAnim(E_MotionType, E_RotationType rotationType) override;
  std::string_view GetInjuryAnim(E_WeaponType, E_DamageType) override { return AnyClip(m_StateinjuryDamge); }
  std::string_view GetDeathAnim(E_WeaponType, E_DamageType) override { return AnyClip(m_StateDeaths); }

  /// Both are those of its own object unless content names others.
  Ref<Agent> m_thisagent;
  Ref<Animator> m_aim;
  EnemyClips m_stateAtk, m_StateWalk, m_StateinjuryDamge, m_StateDeaths;
  StateAimEnemy m_StateRotationLeft, m_StateRotationRight;

 protected:
  void ListClips(ClipFields& clips) override;
  virtual void MakeAttacks(float damage) = 0;
};

/// An enemy that draws its weapon, steps around its target and can be knocked down.
class AnimSetEnemySoldier : public AnimSetEnemy {
 public:
  std::string_view GetIdleAnim(E_WeaponType, E_WeaponState weaponState) override;
  std::string_view GetIdleActionAnim(E_WeaponType, E_WeaponState) override { return AnyClip(m_StateIdle); }
  std::string_view GetMoveAnim(E_MotionType motion, E_MoveType move, E_WeaponType,
                               E_WeaponState weaponState) override;
  std::string_view GetRotateAnim(E_MotionType motionType, E_RotationType rotationType) override;
  std::string_view GetKnockdowAnim(E_KnockdownState state, E_WeaponType) override;
  std::string_view GetShowWeaponAnim(E_WeaponType) override { return m_StateShowSword.m_clip; }
  std::string_view GetHideWeaponAnim(E_WeaponType) override { return m_StateHideSword.m_clip; }

  EnemyClips m_StateIdle, m_StateIdleSword, m_StateRun;
  StateAimEnemy m_StateBlockLeft, m_StateBlockRight;
  StateAimEnemy m_StateShowSword, m_StateHideSword;
  StateAimEnemy m_StateMoveLeft, m_StateMoveRight, m_StateMoveBack, m_StateMoveForward;
  StateAimEnemy m_StateRunSword, m_StateRunSwordBack;
  StateAimEnemy m_knocdown, m_knocdownLook, m_knocdownUp;

 protected:
  /// The fields that each kind calls by a name of its own.
  struct FieldNames {
    std::string_view armedIdle = "m_StateIdleSword";
    std::string_view down = "m_knocdown", lying = "m_knocdownLook", up = "m_knocdownUp";
  };

  void ListSoldierClips(ClipFields& clips, const FieldNames& names);
  std::string_view StepClip(E_MoveType move) const;
};

}  // namespace fb
