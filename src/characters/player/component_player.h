#pragma once

#include <array>
#include <vector>

#include "ai/agent_order.h"
#include "ai/black_board.h"
#include "ai/queue.h"
#include "platform/scene/component.h"
#include "ui/controls/player_controls.h"

namespace fb {

class Agent;
class AnimSetPlayer;
class ComponentPlayer;
class Highlight;
class Teleport;
struct AnimAttackData;

struct Player {
  static inline Ref<ComponentPlayer> Instance;

  /// Whether that is the player's character controller.
  static bool Is(const Collider& collider);
};

/// Turns the joystick and the buttons into orders for the player's planner, and keeps the running combo.
/// Its orders are made in player_orders.cpp.
class ComponentPlayer : public Component, public IActionHandler {
 public:
  enum class E_TouchCommandType {
    E_TC_UNKNOWN,
    E_TC_TAP,
    E_TC_DOUBLE_TAP,
    E_TC_LEFT_TO_RIGHT,
    E_TC_RIGHT_TO_LEFT,
    E_TC_UP,
    E_TC_DOWN,
    E_TC_TOUCH_START,
    E_TC_MOVING
  };

  struct ComboStep {
    E_AttackType AttackType = E_AttackType::O;
    E_ComboLevel ComboLevel = E_ComboLevel::One;
    AnimAttackData* Data = nullptr;
  };

  struct Combo {
    E_SwordLevel SwordLevel{};
    std::vector<ComboStep> ComboSteps;
  };

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void WhenStarted() override;
  void EveryPhysicsStep() override;
  void EveryFrame() override;
  void AfterFrame() override;
  void WhenTriggerEntered(Collider& other) override;
  void HandleAction(AgentAction& action) override;

  void CreateOrderAttack(E_AttackType type);
  /// `idskin` is 1, 2 or 3. The player is invulnerable from the order until the skill's last hit.
  void CreateOrderSkin(E_AttackType type, int idskin);
  void CreateOrderDodge();
  void CreateOrderUse();
  bool CouldAddnewOrder() const;
  bool CouldBufferNewOrder() const;
  Ref<fb::Agent> GetBestTarget(bool hasToBeKnockdown) const;

  /// Switches the joystick off or on.
  void StopMove(bool stop);
  void Teleport(fb::Teleport& teleport);
  void AddExperience(int exp, float scoreModifier);
  void UpdateControlsPosition() { Controls.UpdateControlsPosition(); }
  void HealToFullHealth() { Run(HealingUp()); }
  void HandleBadUse() {}

  fb::Agent& Agent() const { return *Owner; }
  bool InUseMode() const { return UseMode; }

  /// The chain, then one for each skill.
  std::array<Combo, 4> PlayerComboAttacks;
  /// The buttons pressed in the running combo.
  std::vector<E_AttackType> ComboProgress;
  Ref<fb::Agent> Owner;
  Ref<SceneObject> Transform;
  Ref<AnimSetPlayer> AnimSet;
  /// The level time of the next footstep.
  float StepTime = 0;
  int Experience = 0;
  /// Something usable is within reach.
  bool UseMode = false;
  /// The one attack that was ordered while another was running.
  Queue<AgentOrder> BufferedOrders;
  Ref<fb::Agent> LastAttacketTarget;
  PlayerControls Controls;
  PoolRef<AgentActionAttack> CurrentAttackAction;
  /// Shows the player through scenery.
  Ref<Highlight> m_HightEffect;

 private:
  static constexpr float kUseReach = 2;

  void Activate(SceneObject& spawn);
  void BuildCombos();
  void RegisterRepertoire();
  void Steer();
  bool FollowsJoystick() const;
  void EndFinishedCombo();
  void ShowComboProgress() const;
  void ShowHealth() const;
  void BreakOffAfterHit();
  void Die();
  Sequence HealingUp();

  void CreateOrderGoTo();
  void CreateOrderStop();
  void OrderUseOf(InteractionGameObject& object);
  AgentOrder* MakeAttackOrder(E_AttackType type, int combo);
  void PostOrBuffer(AgentOrder& order);
  AnimAttackData* ProcessCombo(E_AttackType attackType, int idComboAttack);
  bool Continues(const Combo& combo) const;
  AnimAttackData* RestartCombo(E_AttackType attackType);
  void ClearBufferedOrder();
  void DropCombo();
  void SettleSkillOrder();
  float TargetScore(const fb::Agent& enemy) const;
  Vec3 WantedDirection() const;
  AgentOrder::E_OrderType PendingOrder() const;

  /// The attack of the skill order that has not yet begun or been dropped.
  const AnimAttackData* orderedSkill_ = nullptr;
};

}  // namespace fb
