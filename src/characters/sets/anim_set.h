#pragma once

#include <string_view>

#include "characters/anim_attack_data.h"
#include "platform/scene/component.h"

namespace fb {

class ClipFields;

/// Knows which clip a character plays for each motion, and its attacks. An empty name or a null attack means
/// that the character has no such motion.
class AnimSet : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;

  virtual std::string_view GetIdleAnim(E_WeaponType weapon, E_WeaponState weaponState) = 0;
  virtual std::string_view GetIdleActionAnim(E_WeaponType weapon, E_WeaponState weaponState) = 0;
  virtual std::string_view GetMoveAnim(E_MotionType motion, E_MoveType move, E_WeaponType weapon,
                                       E_WeaponState weaponState) = 0;
  virtual std::string_view GetRotateAnim(E_MotionType, E_RotationType) { return {}; }
  virtual std::string_view GetRollAnim(E_WeaponType, E_WeaponState) { return {}; }
  virtual std::string_view GetBlockAnim(E_BlockState, E_WeaponType) { return {}; }
  virtual std::string_view GetKnockdowAnim(E_KnockdownState, E_WeaponType) { return {}; }
  virtual std::string_view GetShowWeaponAnim(E_WeaponType) { return {}; }
  virtual std::string_view GetHideWeaponAnim(E_WeaponType) { return {}; }
  virtual std::string_view GetUseAnim(E_InteractionObjects, E_InteractionType) { return {}; }
  /// Makes the attacks anew, with the damage of an arena wave.
  virtual void SetDataEnemyArena(float /*damge*/) {}
  virtual AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType) { return nullptr; }
  virtual AnimAttackData* GetChainedAttackAnim(AnimAttackData* /*parent*/, E_AttackType) { return nullptr; }
  virtual AnimAttackData* GetRollAttackAnim() { return nullptr; }
  virtual AnimAttackData* GetWhirlAttackAnim() { return nullptr; }
  virtual std::string_view GetInjuryPhaseAnim(int /*phase*/) { return {}; }
  virtual std::string_view GetInjuryAnim(E_WeaponType weapon, E_DamageType type) = 0;
  virtual std::string_view GetDeathAnim(E_WeaponType weapon, E_DamageType type) = 0;

 protected:
  /// Names every clip that the set can answer, for loading and for checking alike.
  virtual void ListClips(ClipFields& clips) = 0;
};

}  // namespace fb
