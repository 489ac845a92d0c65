// Beyond the mini-boss's, a boss's clip names and damage are fixed.
#pragma once

#include "characters/sets/anim_set_enemy.h"

namespace fb {

// Idle, taunt and walk clips come from loaded records, while one attack answers for every weapon
// and attack type. The attack getters return pointers to members, so a pointer lives no longer
// than the set.
class AnimSetEnemyMiniBoss : public AnimSetEnemy {
 public:
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;

  // A view into the record's own string, valid only until the record changes or the set is
  // destroyed.
  std::string_view GetIdleAnim(E_WeaponType, E_WeaponState) override { return m_StateIdleSword.m_clip; }
  std::string_view GetIdleActionAnim(E_WeaponType, E_WeaponState) override { return m_StateidleTount.m_clip; }
  std::string_view GetMoveAnim(E_MotionType, E_MoveType, E_WeaponType, E_WeaponState) override {
    // Drawn at random on each call, so asking twice during one walk can give two different clips.
    return AnyClip(m_StateWalk);
  }
  std::string_view GetBlockAnim(E_BlockState state, E_WeaponType) override { return guard_.For(state); }
  AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType) override { return &AnimAttacksSwordL; }
  AnimAttackData* GetRollAttackAnim() override { return &AnimRollAttack; }

  AnimAttackData AnimAttacksSwordL, AnimAttacksSwordS, AnimRollAttack;
  StateAimEnemy m_StateidleTount, m_StateIdleSword;

 private:
  // The same list serves loading and checking: a record left out of it is neither filled from
  // content nor checked against the model.
  void ListClips(ClipFields& clips) override;
  void MakeAttacks(float damage) override;

  GuardClips guard_;
};

/// A set that always answers the same clip for a motion.
class AnimSetEnemyBoss : public AnimSet {
 public:
  // Filled by position, so swapping two names still compiles and plays the wrong clip. These are
  // views, not copies: the text must outlive the set, as the string literals of the derived
  // constructors do.
  struct Names {
    std::string_view idle, taunt, walk, turnLeft, turnRight, injury, death;
  };

  std::string_view GetIdleAnim(E_WeaponType, E_WeaponState) override { return names_.idle; }
  std::string_view GetIdleActionAnim(E_WeaponType, E_WeaponState) override { return names_.taunt; }
  std::string_view GetMoveAnim(E_MotionType, E_MoveType, E_WeaponType, E_WeaponState) override {
    return names_.walk;
  }
  std::string_view GetRotateAnim(E_MotionType, E_RotationType rotationType) override;
  std::string_view GetInjuryAnim(E_WeaponType, E_DamageType) override { return names_.injury; }
  std::string_view GetDeathAnim(E_WeaponType, E_DamageType) override { return names_.death; }

 protected:
  explicit AnimSetEnemyBoss(const Names& names) : names_(names) {}
  // Protected, so that a derived boss's override can call it for the shared names.
  void ListClips(ClipFields& clips) override;

  Names names_;
};

class AnimSetEnemyBoss01 : public AnimSetEnemyBoss {
 public:
  AnimSetEnemyBoss01()
      : AnimSetEnemyBoss({"idle", "", "walk", "rotateLeft", "rotateRight", "injury01", "knockdownDeath"}) {}

  std::string_view GetKnockdowAnim(E_KnockdownState state, E_WeaponType) override;
  AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) override;

  // The fifth value is the damage and the sixth the hit angle, as in QuickCut of the soldier sets:
  // here 10 damage within 20 degrees to either side.
  AnimAttackData AnimAttacksSwordL{"attackA", -1, 0.5f, 0.9f, 10, 20, 1};
  AnimAttackData AnimAttacksSwordS{"attackAA", -1, 0.5f, 1.5f, 30, 20, 1};
  AnimAttackData AnimAttacksBash{"attackBash", -1, 0.5f, 1.5f, 30, 20, 5};
  AnimAttackData AnimAttacksAfterknockdown{"attackAfterKnockdown",    -1, 0.5f, 1.5f, 30,
                                           AnimAttackData::kAnyAngle, 5};

 private:
  void ListClips(ClipFields& clips) override;
};

class AnimSetEnemyBoss02 : public AnimSetEnemyBoss {
 public:
  AnimSetEnemyBoss02()
      : AnimSetEnemyBoss(
            {"idleSword", "idleTount", "walkSword", "rotateLeft", "rotateRight", "injury", "death"}) {}

  void WhenCreated() override;

  std::string_view GetRotateAnim(E_MotionType motionType, E_RotationType rotationType) override;
  std::string_view GetBlockAnim(E_BlockState state, E_WeaponType) override { return guard_.For(state); }
  AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) override;

  AnimAttackData AnimAttacksSwordL{"attackA", -1, 0.5f, 0.9f, 10, 20, 1};
  AnimAttackData AnimAttacksSwordS{"attackB", -1, 0.5f, 1.5f, 30, 20, 1};

 private:
  void ListClips(ClipFields& clips) override;

  // Each inner pair of braces makes a record from a clip name alone, leaving its other fields at
  // their defaults.
  GuardClips guard_{{"blockStart"}, {"blockLoop"}, {"blockHit"}, {"blockFailed"}, {"blockEnd"}};
};

// Inherits every clip, attack and override, so a change to its base changes both bosses. Each
// object still owns its own attack data.
class AnimSetEnemyBoss03 : public AnimSetEnemyBoss02 {};

/// The final boss. It flinches in phases, so its plain injury clip is never played.
class AnimSetEnemyBossDirize : public AnimSetEnemyBoss {
 public:
  AnimSetEnemyBossDirize()
      : AnimSetEnemyBoss({"idle", "tount", "walk", "rotateL", "rotateR", "null", "death"}) {}

  std::string_view GetInjuryPhaseAnim(int phase) override;
  AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) override;

  // The angle counts to either side, so 150 covers 300 degrees and leaves a gap of 60 behind the
  // boss.
  AnimAttackData AnimAttackX{"attackX", 0, 0.6f, 1.7f, 10, 150, 2};
  AnimAttackData AnimAttackBerserk{"attackO", 0, 0.9f, 3.5f, 150, 200, 3.5f};
  AnimAttackData AnimAttackInjury{"attackInjury", 0, 0.5f, 1.5f, 200, 180, 4};

 private:
  void ListClips(ClipFields& clips) override;
};

}  // namespace fb
