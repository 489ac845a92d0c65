#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ai/agent_action.h"
#include "ai/agent_order.h"
#include "ai/character_tuning.h"

namespace fb {

class SceneObject;

class IActionHandler {
 public:
  virtual void HandleAction(AgentAction& action) = 0;

 protected:
  ~IActionHandler() = default;
};

/// What a character's planner, animation states and combat code share.
class BlackBoard : public CharacterTuning {
 public:
  BlackBoard();

  /// Makes the character fresh for play; only its berserk meter carries over.
  void Reset();
  void Update();

  bool Stop() const { return _Stop; }
  /// On the player it also switches the joystick off.
  void SetStop(bool stop);
  float Health() const { return m_HP; }
  void SetHealth(float health);
  float Mana() const { return m_MP; }
  void SetMana(float mana);

  // Each keeps the meter within its range.
  void SetRage(float value);
  void SetFear(float value);
  void SetDodge(float value);
  void SetBerserk(float value);
  /// The meters' drift during one physics step.
  void UpdateCombatSetting();
  /// The meters' steps for an action that was posted.
  void UpdateCombatSetting(const AgentAction& action);

  bool IsOrderAddPossible(AgentOrder::E_OrderType type) const;
  /// The order goes back to its pool, whether it was accepted or not.
  void OrderAdd(AgentOrder& order);

  /// Hands the action to every handler at once, and back to its pool when it has ended.
  void ActionAdd(AgentAction& action);
  int ActionCount() const { return static_cast<int>(m_ActiveActions.size()); }
  AgentAction& ActionGet(int index) const { return *m_ActiveActions.at(static_cast<std::size_t>(index)); }
  /// The first active action of that kind, or null.
  template <class Kind>
  Kind* ActionOf() const {
    const auto found = std::ranges::find(m_ActiveActions, Kind::kType, &AgentAction::Type);
    return found == m_ActiveActions.end() ? nullptr : static_cast<Kind*>(*found);
  }
  AgentActionAttack* ActionGetAttackAction() const { return ActionOf<AgentActionAttack>(); }
  void ActionDone(AgentAction& action);
  /// Takes a component that is an IActionHandler.
  template <class Handler>
  void ActionHandlerAdd(Handler& handler) {
    AddHandler({handler, handler});
  }
  void ActionHandlerRemove(const IActionHandler& handler);

  Ref<Agent> Owner;
  Ref<SceneObject> myGameObject;
  bool IsPlayer = false;
  /// While it is set the character does not think.
  bool DontUpdate = true;
  bool ReactOnHits = true;
  bool Invulnerable = false;

  float m_HP = 0, m_MP = 0;
  float Rage = 0, Dodge = 0, Fear = 0, Berserk = 0;

  // What it is doing
  E_MotionType MotionType = E_MotionType::None;
  E_WeaponState WeaponState = E_WeaponState::NotInHands;
  E_WeaponType WeaponToSelect = E_WeaponType::None;
  E_MoveType MoveType = E_MoveType::None;
  float Speed = 0;
  Vec3 MoveDir{};
  /// Seconds since an action was last posted.
  float IdleTimer = 0;

  // What it wants
  Vec3 DesiredPosition{}, DesiredDirection{};
  float MoveSpeedModifier = 1;
  Ref<Agent> DesiredTarget;
  /// As its eyes last measured it.
  float DistanceToTarget = 0;
  E_AttackType DesiredAttackType = E_AttackType::None;
  AnimAttackData* DesiredAttackPhase = nullptr;
  Ref<Agent> DesiredAttacker;
  std::string DesiredAnimation;
  Ref<InteractionGameObject> InteractionObject;
  E_InteractionType Interaction = E_InteractionType::None;
  Ref<Teleport> TeleportDestination;
  Ref<Agent> DangerousFriend;
  float DistanceToDangerousFriend = 0;

  // The last hit that it took
  Ref<Agent> Attacker;
  E_WeaponType AttackerWeapon = E_WeaponType::Katana;
  E_DamageType DamageType = E_DamageType::Front;
  Vec3 Impuls{};

 private:
  void AddHandler(const Ref<IActionHandler>& handler);
  void ResetCondition();
  void ResetDesires();
  void TakeGoTo(const AgentOrder& order);
  void TakeAttack(const AgentOrder& order);
  void TakeUse(const AgentOrder& order);
  void TakeStop();
  void SetTarget(Ref<Agent> target);
  void ShiftMeters(float rage, float dodge, float fear, float berserk);
  void FeelBlockedHit(bool brokeBlock);

  /// In the order of posting.
  std::vector<AgentAction*> m_ActiveActions;
  std::vector<Ref<IActionHandler>> m_ActionHandlers;
  bool _Stop = false;
};

}  // namespace fb
