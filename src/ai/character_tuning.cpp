/*
 * Ties tuning members to the names under which content sets them. Describe is the public entry and
 * passes one Description through body, meters and goals in turn; the goal part hands its movement
 * entries to a free helper that works on the public members. The names are string literals,
 * separate from the identifiers, so renaming a member leaves its content name as it was, and a new
 * member stays undescribed until a Field line names it.
 */
#include "ai/character_tuning.h"

#include "platform/content/description.h"

namespace fb {
namespace {

void DescribeMovementGoals(Description& d, CharacterTuning& tuning) {
  d.Field("GOAP_GoToRelevancy", tuning.GOAP_GoToRelevancy);
  d.Field("GOAP_GoToDelay", tuning.GOAP_GoToDelay);
  d.Field("GOAP_CombatMoveBackwardRelevancy", tuning.GOAP_CombatMoveBackwardRelevancy);
  d.Field("GOAP_CombatMoveBackwardDelay", tuning.GOAP_CombatMoveBackwardDelay);
  d.Field("GOAP_CombatMoveForwardRelevancy", tuning.GOAP_CombatMoveForwardRelevancy);
  d.Field("GOAP_CombatMoveForwardDelay", tuning.GOAP_CombatMoveForwardDelay);
  d.Field("GOAP_CombatMoveLeftRelevancy", tuning.GOAP_CombatMoveLeftRelevancy);
  d.Field("GOAP_CombatMoveLeftDelay", tuning.GOAP_CombatMoveLeftDelay);
  d.Field("GOAP_CombatMoveRightRelevancy", tuning.GOAP_CombatMoveRightRelevancy);
  d.Field("GOAP_CombatMoveRightDelay", tuning.GOAP_CombatMoveRightDelay);
  d.Field("GOAP_TeleportRelevancy", tuning.GOAP_TeleportRelevancy);
  d.Field("GOAP_TeleportDelay", tuning.GOAP_TeleportDelay);
  // A delay with no relevancy beside it; the four directional moves above carry their own delays.
  d.Field("GOAP_CombatMoveDelay", tuning.GOAP_CombatMoveDelay);
}

}  // namespace

void CharacterTuning::Describe(Description& d) {
  DescribeBody(d);
  DescribeMeters(d);
  DescribeGoals(d);
}

void CharacterTuning::DescribeBody(Description& d) {
  d.Field("WeaponSelected", WeaponSelected);
  d.Field("LookType", LookType);
  // Both ranges are plain distances. sqrWeaponRange and sqrCombatRange square them on every call,
  // so 2 gives 4 and no squared value has to be kept in step.
  d.Field("WeaponRange", WeaponRange);
  d.Field("CombatRange", CombatRange);
  d.Field("MaxSprintSpeed", MaxSprintSpeed);
  d.Field("MaxRunSpeed", MaxRunSpeed);
  d.Field("MaxWalkSpeed", MaxWalkSpeed);
  d.Field("MaxCombatMoveSpeed", MaxCombatMoveSpeed);
  d.Field("SpeedSmooth", SpeedSmooth);
  d.Field("RotationSmooth", RotationSmooth);
  d.Field("RotationSmoothInMove", RotationSmoothInMove);
  d.Field("RollDistance", RollDistance);
  d.Field("MaxHealth", MaxHealth);
  d.Field("MaxMana", MaxMana);
  d.Field("m_Armor", m_Armor);
  d.Field("MaxKnockdownTime", MaxKnockdownTime);
  d.Field("KnockDown", KnockDown);
  d.Field("KnockDownDamageDeadly", KnockDownDamageDeadly);
  d.Field("CriticalAllowed", CriticalAllowed);
  d.Field("DamageOnlyFromBack", DamageOnlyFromBack);
  d.Field("CriticalHitModifier", CriticalHitModifier);
}

void CharacterTuning::DescribeMeters(Description& d) {
  d.Field("RageMin", RageMin);
  // Rage and berserk count as shares of their maximum when an enemy decides to attack: 30 of 60
  // weighs as much as 50 of 100.
  d.Field("RageMax", RageMax);
  d.Field("RageModificator", RageModificator);
  d.Field("RageInjuryModificator", RageInjuryModificator);
  d.Field("DodgeMin", DodgeMin);
  // The maximum sets only the threshold for blocking, a quarter of it. The urge uses the raw
  // meter: Dodge 50 with a block relevancy of 0.7 gives 0.7 * 50 * 0.01 = 0.35, whatever DodgeMax
  // is.
  d.Field("DodgeMax", DodgeMax);
  d.Field("DodgeModificator", DodgeModificator);
  d.Field("DodgeInjuryModificator", DodgeInjuryModificator);
  d.Field("FearMin", FearMin);
  // Backing off starts at a quarter of this, 25 for 100. At 0 the threshold is met even without
  // fear, but the urge then stays 0 unless the target is nearer than 2 metres.
  d.Field("FearMax", FearMax);
  d.Field("FearModificator", FearModificator);
  d.Field("FearInjuryModificator", FearInjuryModificator);
  d.Field("BerserkMin", BerserkMin);
  d.Field("BerserkMax", BerserkMax);
  d.Field("BerserkModificator", BerserkModificator);
  d.Field("BerserkInjuryModificator", BerserkInjuryModificator);
  // A blocked hit has no dodge step, and an own attack below has no rage step.
  d.Field("RageBlockModificator", RageBlockModificator);
  d.Field("FearBlockModificator", FearBlockModificator);
  d.Field("BerserkBlockModificator", BerserkBlockModificator);
  d.Field("DodgeAttackModificator", DodgeAttackModificator);
  d.Field("FearAttackModificator", FearAttackModificator);
  d.Field("BerserkAttackModificator", BerserkAttackModificator);
}

void CharacterTuning::DescribeGoals(Description& d) {
  // GOAPGoalKillTarget stretches this by half on Easy, so 2 seconds become 3.
  d.Field("DontAttackTimer", DontAttackTimer);
  d.Field("GOAP_AlertRelevancy", GOAP_AlertRelevancy);
  d.Field("GOAP_AlertDelay", GOAP_AlertDelay);
  d.Field("GOAP_CalmRelevancy", GOAP_CalmRelevancy);
  d.Field("GOAP_CalmDelay", GOAP_CalmDelay);
  d.Field("GOAP_BlockRelevancy", GOAP_BlockRelevancy);
  d.Field("GOAP_BlockDelay", GOAP_BlockDelay);
  d.Field("GOAP_DodgeRelevancy", GOAP_DodgeRelevancy);
  d.Field("GOAP_DodgeDelay", GOAP_DodgeDelay);
  DescribeMovementGoals(d, *this);
  d.Field("GOAP_LookAtTargetRelevancy", GOAP_LookAtTargetRelevancy);
  d.Field("GOAP_LookAtTargetDelay", GOAP_LookAtTargetDelay);
  // GOAPGoalKillTarget and GOAPGoalOrderAttack both read this pair, so a change reaches whichever
  // of them the character has.
  d.Field("GOAP_KillTargetRelevancy", GOAP_KillTargetRelevancy);
  d.Field("GOAP_KillTargetDelay", GOAP_KillTargetDelay);
  d.Field("GOAP_PlayAnimRelevancy", GOAP_PlayAnimRelevancy);
  d.Field("GOAP_PlayAnimDelay", GOAP_PlayAnimDelay);
  d.Field("GOAP_UseWorlObjectRelevancy", GOAP_UseWorlObjectRelevancy);
  d.Field("GOAP_UseWorlObjectDelay", GOAP_UseWorlObjectDelay);
  d.Field("GOAP_ReactToDamageRelevancy", GOAP_ReactToDamageRelevancy);
  d.Field("GOAP_IdleActionRelevancy", GOAP_IdleActionRelevancy);
  d.Field("GOAP_IdleActionDelay", GOAP_IdleActionDelay);
}

}  // namespace fb
