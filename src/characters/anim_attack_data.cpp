/*
 * Fills in the timing and damage figures of one attack. The short constructor forwards to the long
 * one, so the members are set in a single place; those not named there, such as NextAttacks and
 * the combo fields, keep their defaults from the class.
 */
#include "characters/anim_attack_data.h"

namespace fb {

// An attackEndTime of 1 gives a lunge from 0 to 0.7. The cast event is at 0, and criticalMod is 1,
// whereas the long form defaults to 0.
AnimAttackData::AnimAttackData(std::string animName, float moveDistance, float hitTime, float attackEndTime,
                               float hitDamage, float hitAngle, float hitMomentum,
                               E_CriticalHitType criticalType, bool areaKnockDown)
    : AnimAttackData(std::move(animName), 0, moveDistance, hitTime, 0, attackEndTime * 0.7f, attackEndTime,
                     hitDamage, hitAngle, hitMomentum, criticalType, 1, areaKnockDown) {}

// Many floats follow one another and hitTime precedes the move times, so swapped arguments still
// compile.
AnimAttackData::AnimAttackData(std::string animName, float attackTimeCastEvent, float moveDistance,
                               float hitTime, float moveStartTime, float moveEndTime, float attackEndTime,
                               float hitDamage, float hitAngle, float hitMomentum,
                               E_CriticalHitType criticalType, float criticalMod, bool areaKnockDown,
                               bool breakBlock, bool useImpuls, bool sloMotion, bool isSkill)
    : AnimName(std::move(animName)),
      MoveDistance(moveDistance),
      AttackMoveStartTime(moveStartTime),
      AttackMoveEndTime(moveEndTime),
      AttackTimeCastEvent(attackTimeCastEvent),
      AttackEndTime(attackEndTime),
      HitTime(hitTime),
      HitDamage(hitDamage),
      HitAngle(hitAngle),
      HitMomentum(hitMomentum),
      HitCriticalType(criticalType),
      HitAreaKnockdown(areaKnockDown),
      BreakBlock(breakBlock),
      UseImpuls(useImpuls),
      CriticalModificator(criticalMod),
      SloMotion(sloMotion),
      m_IsSkill(isSkill) {}

}  // namespace fb
