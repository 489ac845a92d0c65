#pragma once

#include "game/types.h"

namespace fb {

class Description;

/// The part of a blackboard that content sets for each character. Metres and seconds.
struct CharacterTuning {
  void Describe(Description& d);

  float sqrWeaponRange() const { return WeaponRange * WeaponRange; }
  float sqrCombatRange() const { return CombatRange * CombatRange; }
  float RealMaxHealth() const { return MaxHealth; }
  float RealMaxMana() const { return MaxMana; }

  E_WeaponType WeaponSelected = E_WeaponType::Katana;
  E_LookType LookType = E_LookType::None;
  float WeaponRange = 2;
  /// An enemy attacks only from within it.
  float CombatRange = 4;
  float MaxSprintSpeed = 8, MaxRunSpeed = 4, MaxWalkSpeed = 1.5f, MaxCombatMoveSpeed = 1;
  /// Shares of the way a second.
  float SpeedSmooth = 2, RotationSmooth = 2, RotationSmoothInMove = 8;
  float RollDistance = 4;

  float MaxHealth = 100, MaxMana = 100;
  /// Taken off every blow and arrow.
  float m_Armor = 0;
  float MaxKnockdownTime = 4;
  bool KnockDown = true;
  bool KnockDownDamageDeadly = true;
  bool CriticalAllowed = true;
  bool DamageOnlyFromBack = false;
  float CriticalHitModifier = 1;

  // The meters: range, rate a second, and steps for an injury, a blocked hit and an own attack.
  // An enemy attacks once rage or berserk is a quarter full, so with both maxima at 0 it never does.
  float RageMin = 0, RageMax = 0, RageModificator = 0;
  float DodgeMin = 0, DodgeMax = 0, DodgeModificator = 0;
  float FearMin = 0, FearMax = 0, FearModificator = 0;
  float BerserkMin = 0, BerserkMax = 0, BerserkModificator = 0;
  float RageInjuryModificator = 0, DodgeInjuryModificator = 0;
  float FearInjuryModificator = 0, BerserkInjuryModificator = 0;
  float RageBlockModificator = 0, FearBlockModificator = 0, BerserkBlockModificator = 0;
  float DodgeAttackModificator = 0, FearAttackModificator = 0, BerserkAttackModificator = 0;

  /// How long it holds back after any enemy of the level has begun an attack.
  float DontAttackTimer = 2;
  // Each goal's highest relevancy, and how long the goal rests after it has ended.
  float GOAP_AlertRelevancy = 0.8f, GOAP_AlertDelay = 2;
  float GOAP_CalmRelevancy = 0.2f, GOAP_CalmDelay = 2.2f;
  float GOAP_BlockRelevancy = 0.7f, GOAP_BlockDelay = 2.7f;
  float GOAP_DodgeRelevancy = 0.9f, GOAP_DodgeDelay = 5;
  float GOAP_GoToRelevancy = 0.5f, GOAP_GoToDelay = 0.5f;
  float GOAP_CombatMoveBackwardRelevancy = 0.7f, GOAP_CombatMoveBackwardDelay = 3.5f;
  float GOAP_CombatMoveForwardRelevancy = 0.75f, GOAP_CombatMoveForwardDelay = 3.5f;
  float GOAP_CombatMoveLeftRelevancy = 0.6f, GOAP_CombatMoveLeftDelay = 3.6f;
  float GOAP_CombatMoveRightRelevancy = 0.6f, GOAP_CombatMoveRightDelay = 3.6f;
  float GOAP_LookAtTargetRelevancy = 0.7f, GOAP_LookAtTargetDelay = 0.4f;
  float GOAP_KillTargetRelevancy = 0.8f, GOAP_KillTargetDelay = 2.8f;
  float GOAP_PlayAnimRelevancy = 0.95f, GOAP_PlayAnimDelay = 0;
  float GOAP_UseWorlObjectRelevancy = 0.9f, GOAP_UseWorlObjectDelay = 5;
  float GOAP_ReactToDamageRelevancy = 1;
  float GOAP_IdleActionRelevancy = 0.4f, GOAP_IdleActionDelay = 10;
  float GOAP_TeleportRelevancy = 0.9f, GOAP_TeleportDelay = 4;
  float GOAP_CombatMoveDelay = 3.5f;

 private:
  void DescribeBody(Description& d);
  void DescribeMeters(Description& d);
  void DescribeGoals(Description& d);
};

}  // namespace fb
