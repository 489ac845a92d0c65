// What the planner asks of the animation side. Whoever keeps an action holds it in a PoolRef.
#pragma once

#include <string>

#include "ai/object_pool.h"
#include "game/types.h"
#include "platform/math/math.h"
#include "platform/scene/ref.h"

namespace fb {

class Agent;
class AgentAction;
class InteractionGameObject;
class Teleport;
struct AnimAttackData;

class AgentActionFactory {
 public:
  // The values index the pools, so they must run from 0 without gaps and E_COUNT must stay last.
  enum class E_Type {
    E_IDLE,
    E_MOVE,
    E_GOTO,
    E_COMBAT_MOVE,
    E_ATTACK,
    E_ATTACK_ROLL,
    E_ATTACK_JUMP,
    E_ATTACK_WHIRL,
    E_INJURY,
    E_DAMAGE_BLOCKED,
    E_BLOCK,
    E_ROLL,
    E_INCOMMING_ATTACK,
    E_WEAPON_SHOW,
    Rotate,
    E_USE_LEVER,
    E_PLAY_ANIM,
    E_PLAY_IDLE_ANIM,
    E_DEATH,
    E_KNOCKDOWN,
    Teleport,
    E_COUNT
  };

  /// Active, and as its `Reset` leaves it. Null, after an error line, for a kind that has no class.
  static AgentAction* Create(E_Type type);
  // Spares the caller a cast. The result is dereferenced unchecked, so Kind has to be one of the
  // classes that the factory can take from its pools.
  template <class Kind>
  static Kind& Create() {
    return static_cast<Kind&>(*Create(Kind::kType));
  }
  // The status becomes E_UNUSED before the action enters its pool.
  static void Return(AgentAction& action);
  static void ReturnAll();
  static std::size_t CountInAction();
  static void Report();
};

// Base of the pooled actions. An action starts active, and its user ends it with SetSuccess or
// SetFailed; BlackBoard::Update then notices that it is no longer active and returns it to the
// factory.
class AgentAction : public Reusable {
 public:
  enum class E_State { E_ACTIVE, E_SUCCESS, E_FAILED, E_UNUSED };

  explicit AgentAction(AgentActionFactory::E_Type type) : Type(type) {}
  virtual ~AgentAction() = default;

  /// Fields that it leaves alone keep the values of the action's last use.
  virtual void Reset() {}

  bool IsActive() const { return Status == E_State::E_ACTIVE; }
  bool IsFailed() const { return Status == E_State::E_FAILED; }
  bool IsSuccess() const { return Status == E_State::E_SUCCESS; }
  bool IsUnused() const { return Status == E_State::E_UNUSED; }
  void SetSuccess() { Status = E_State::E_SUCCESS; }
  void SetFailed() { Status = E_State::E_FAILED; }
  void SetUnused() { Status = E_State::E_UNUSED; }
  void SetActive() { Status = E_State::E_ACTIVE; }

  // Constant because it selects both the pool an action goes back to and the class that code such
  // as BlackBoard::UpdateCombatSetting casts it to.
  const AgentActionFactory::E_Type Type;
  E_State Status = E_State::E_ACTIVE;
};

// Ties a class to its kind at compile time. The constructor passes the same value to the base that
// kType offers to the factory's templates, so the two cannot differ.
template <AgentActionFactory::E_Type Kind>
class AgentActionOf : public AgentAction {
 public:
  static constexpr AgentActionFactory::E_Type kType = Kind;

  AgentActionOf() : AgentAction(Kind) {}
};

class AgentActionIdle : public AgentActionOf<AgentActionFactory::E_Type::E_IDLE> {};

class AgentActionMove : public AgentActionOf<AgentActionFactory::E_Type::E_MOVE> {
 public:
  // Hides the E_MoveType of the namespace, which AgentActioCombatMove uses; the two are different
  // types.
  enum class E_MoveType { E_MT_FORWARD, E_MT_BACKWARD, E_STRAFE_LEFT, E_STRAFE_RIGHT };

  // There is no Reset here, so this default holds for a new object only. A reused action still has
  // its previous direction until the creator sets one.
  E_MoveType MoveType = E_MoveType::E_MT_FORWARD;
};

// Nothing is reset, so whoever creates one has to fill in all three fields.
class AgentActionGoTo : public AgentActionOf<AgentActionFactory::E_Type::E_GOTO> {
 public:
  using E_MoveType = AgentActionMove::E_MoveType;

  Vec3 FinalPosition{};
  E_MoveType MoveType = E_MoveType::E_MT_FORWARD;
  E_MotionType Motion = E_MotionType::None;
};

class AgentActioCombatMove : public AgentActionOf<AgentActionFactory::E_Type::E_COMBAT_MOVE> {
 public:
  void Reset() override;

  // Reset does not clear the target, so a creator that wants none must set it to null.
  Ref<Agent> Target;
  float DistanceToMove = 0;
  float MinDistanceToTarget = 0;
  E_MoveType MoveType = E_MoveType::Forward;
  E_MotionType MotionType = E_MotionType::Walk;
};

class AgentActionAttack : public AgentActionOf<AgentActionFactory::E_Type::E_ATTACK> {
 public:
  void Reset() override;
  std::string ToString() const;

  Ref<Agent> Target;
  /// Null leaves the choice to the character's animation set.
  AnimAttackData* Data = nullptr;
  E_AttackType AttackType = E_AttackType::None;
  // Survives Reset, unlike the other fields, and has to be set for each attack that reads it.
  Vec3 AttackDir{};
  bool Hit = false;
  /// The next attack may follow.
  bool AttackPhaseDone = false;
};

// Reset drops only the attack data; Target is still that of the last use until it is assigned.
class AgentActionAttackRoll : public AgentActionOf<AgentActionFactory::E_Type::E_ATTACK_ROLL> {
 public:
  void Reset() override { Data = nullptr; }

  AnimAttackData* Data = nullptr;
  Ref<Agent> Target;
};

class AgentActionAttackWhirl : public AgentActionOf<AgentActionFactory::E_Type::E_ATTACK_WHIRL> {
 public:
  void Reset() override { Data = nullptr; }

  AnimAttackData* Data = nullptr;
};

// Has no Reset: attacker, weapon, damage type and impulse must all be written for each new injury.
class AgentActionInjury : public AgentActionOf<AgentActionFactory::E_Type::E_INJURY> {
 public:
  Ref<Agent> Attacker;
  E_WeaponType FromWeapon = E_WeaponType::Katana;
  E_DamageType DamageType = E_DamageType::Front;
  Vec3 Impuls{};
};

class AgentActionDamageBlocked : public AgentActionOf<AgentActionFactory::E_Type::E_DAMAGE_BLOCKED> {
 public:
  void Reset() override { BreakBlock = false; }

  Ref<Agent> Attacker;
  E_WeaponType AttackerWeapon = E_WeaponType::Katana;
  // Tells BlackBoard which meter changes to apply: those for a broken block, which are half the
  // injury's rage and fear, or those for a block that held.
  bool BreakBlock = false;
};

class AgentActionBlock : public AgentActionOf<AgentActionFactory::E_Type::E_BLOCK> {
 public:
  Ref<Agent> Attacker;
  E_WeaponType FromWeapon = E_WeaponType::Katana;
  /// Seconds to hold the block.
  float Time = 0;
};

// Reset clears the target because a roll may have none, but leaves Direction for the creator to
// fill in.
class AgentActionRoll : public AgentActionOf<AgentActionFactory::E_Type::E_ROLL> {
 public:
  void Reset() override { ToTarget = nullptr; }

  Vec3 Direction{};
  Ref<Agent> ToTarget;
};

// Both fields outlive a reuse, so they are to be set together.
class AgentActionIncommingAttack : public AgentActionOf<AgentActionFactory::E_Type::E_INCOMMING_ATTACK> {
 public:
  Ref<Agent> Attacker;
  float HitTime = 0;
};

class AgentActionWeaponShow : public AgentActionOf<AgentActionFactory::E_Type::E_WEAPON_SHOW> {
 public:
  /// False sheathes it.
  bool Show = true;
};

class AgentActionRotate : public AgentActionOf<AgentActionFactory::E_Type::Rotate> {
 public:
  void Reset() override;

  Vec3 Direction{};
  Ref<Agent> Target;
  // Reset puts this back to 1 so that one turn's modifier does not carry over to the next.
  float RotationModifier = 1;
};

class AgentActionUseLever : public AgentActionOf<AgentActionFactory::E_Type::E_USE_LEVER> {
 public:
  Ref<InteractionGameObject> InterObj;
  E_InteractionType Interaction = E_InteractionType::None;
};

// The name stays from the last use, as there is no Reset to empty it.
class AgentActionPlayAnim : public AgentActionOf<AgentActionFactory::E_Type::E_PLAY_ANIM> {
 public:
  std::string AnimName;
};

class AgentActionPlayIdleAnim : public AgentActionOf<AgentActionFactory::E_Type::E_PLAY_IDLE_ANIM> {};

// Carries the same weapon, damage type and impulse as an injury, plus the kind of critical hit.
// None of it is reset between uses, DecapType included.
class AgentActionDeath : public AgentActionOf<AgentActionFactory::E_Type::E_DEATH> {
 public:
  Ref<Agent> Attacker;
  E_CriticalHitType DecapType = E_CriticalHitType::None;
  E_WeaponType FromWeapon = E_WeaponType::Katana;
  E_DamageType DamageType = E_DamageType::Front;
  Vec3 Impuls{};
};

class AgentActionKnockdown : public AgentActionOf<AgentActionFactory::E_Type::E_KNOCKDOWN> {
 public:
  Ref<Agent> Attacker;
  E_WeaponType FromWeapon = E_WeaponType::Katana;
  Vec3 Impuls{};
  /// Seconds on the ground.
  float Time = 0;
};

// Both flags go back to false on reuse, but the destination reference does not.
class AgentActionTeleport : public AgentActionOf<AgentActionFactory::E_Type::Teleport> {
 public:
  void Reset() override { ShowParticle = FadeGui = false; }

  bool ShowParticle = false;
  bool FadeGui = false;
  // The qualified name is needed because the member is called the same as the class.
  Ref<fb::Teleport> Teleport;
};

}  // namespace fb
