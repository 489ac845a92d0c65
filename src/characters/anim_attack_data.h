#pragma once

#include <array>
#include <string>

#include "game/types.h"
#include "platform/content/assets.h"
#include "platform/scene/ref.h"

namespace fb {

class Animator;
class SceneObject;
struct Material;

/// One attack. It belongs to an AnimSet; orders and actions only point at it. Times count from the start of
/// its clip.
struct AnimAttackData {
  /// As a hit angle, it lets an enemy hit all around itself.
  static constexpr float kAnyAngle = -1;

  AnimAttackData() = default;
  /// Lunges during the first 70 % of the attack.
  AnimAttackData(std::string animName, float moveDistance, float hitTime, float attackEndTime,
                 float hitDamage, float hitAngle, float hitMomentum,
                 E_CriticalHitType criticalType = E_CriticalHitType::None, bool areaKnockDown = false);
  AnimAttackData(std::string animName, float attackTimeCastEvent, float moveDistance, float hitTime,
                 float moveStartTime, float moveEndTime, float attackEndTime, float hitDamage, float hitAngle,
                 float hitMomentum, E_CriticalHitType criticalType = E_CriticalHitType::None,
                 float criticalMod = 0, bool areaKnockDown = false, bool breakBlock = false,
                 bool useImpuls = false, bool sloMotion = false, bool isSkill = false);

  std::string ToString() const { return "AnimAttackData: " + AnimName; }

  std::string AnimName;
  std::array<AnimAttackData*, 6> NextAttacks{};
  /// How far an enemy lunges; the player never does.
  float MoveDistance = 0;
  float AttackMoveStartTime = 0;
  float AttackMoveEndTime = 0;
  float AttackTimeCastEvent = 0;
  /// From then on an enemy may chain its next attack.
  float AttackEndTime = 0;
  float ZanshinEndTime = 0;
  /// When an arrow leaves, and the earliest hit of a skill.
  float HitTime = 0;
  float HitDamage = 0;
  /// Degrees to either side.
  float HitAngle = 0;
  float HitMomentum = 0;
  E_CriticalHitType HitCriticalType = E_CriticalHitType::None;
  bool HitAreaKnockdown = false;
  bool BreakBlock = false;
  /// Pushes those that it nearly hits.
  bool UseImpuls = false;
  /// Chances in 110.
  float CriticalModificator = 0;
  bool SloMotion = false;
  Ref<SceneObject> Parent, Dust;
  Ref<Animator> AnimationDust, Animation;
  Asset<fb::Material> Material, MaterialDust;

  // Rewritten whenever the player's combo reaches this attack.
  bool FirstAttackInCombo = true;
  bool LastAttackInCombo = false;
  int ComboIndex = 0;
  bool FullCombo = false;
  int ComboStep = 0;

  bool m_IsSkill = false;
};

}  // namespace fb
