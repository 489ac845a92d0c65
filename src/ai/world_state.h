#pragma once

#include <array>
#include <bit>
#include <string>
#include <variant>

#include "ai/agent_order.h"

namespace fb {

enum class E_PropKey {
  E_INVALID = -1,
  E_IDLING,
  E_ORDER,
  E_AT_TARGET_POS,
  E_IN_DODGE,
  E_ALERTED,
  E_ATTACK_TARGET,
  E_LOOKING_AT_TARGET,
  E_IN_WEAPONS_RANGE,
  E_WEAPON_IN_HANDS,
  E_USE_WORLD_OBJECT,
  E_PLAY_ANIM,
  E_EVENT,
  E_IN_BLOCK,
  E_IN_COMBAT_RANGE,
  E_AHEAD_OF_ENEMY,
  E_BEHIND_ENEMY,
  MoveToRight,
  MoveToLeft,
  BossIsNear,
  E_TELEPORT,
  E_COUNT
};

enum class E_PropType { E_INVALID = -1, E_BOOL, E_INT, E_FLOAT, E_VECTOR, E_AGENT, E_EVENT, E_ORDER };

enum class E_EventTypes {
  None,
  EnemyStep,
  EnemySee,
  EnemyLost,
  Hit,
  Died,
  ImInPain,
  HitBlocked,
  Knockdown,
  FriendInjured
};

/// One key of a world state, with its value.
class WorldStateProp {
 public:
  /// In the order of E_PropType.
  using Value = std::variant<bool, int, float, Vec3, Ref<Agent>, E_EventTypes, AgentOrder::E_OrderType>;

  // Each gives its type's default for a value of another type.
  bool GetBool() const { return Get<bool>(); }
  int GetInt() const { return Get<int>(); }
  float GetFloat() const { return Get<float>(); }
  Vec3 GetVector() const { return Get<Vec3>(); }
  Ref<Agent> GetAgent() const { return Get<Ref<Agent>>(); }
  E_EventTypes GetEvent() const { return Get<E_EventTypes>(); }
  AgentOrder::E_OrderType GetOrder() const { return Get<AgentOrder::E_OrderType>(); }

  E_PropType PropType() const { return static_cast<E_PropType>(PropValue.index()); }
  std::string_view PropName() const;
  /// Compares the values only.
  bool Equals(const WorldStateProp& other) const;
  bool operator==(const WorldStateProp& other) const { return Equals(other); }
  std::string ToString() const;

  E_PropKey PropKey = E_PropKey::E_INVALID;
  Value PropValue{};
  /// When the value was set, on the level's clock.
  float Time = 0;

 private:
  template <class T>
  T Get() const {
    const T* value = std::get_if<T>(&PropValue);
    return value ? *value : T{};
  }
};

struct WorldStatePropFactory {
  static WorldStateProp Create(E_PropKey key, const WorldStateProp::Value& value);
};

/// What the planner knows, wants or expects: some of the keys, each with a value.
class WorldState {
 public:
  static constexpr int kKeyCount = static_cast<int>(E_PropKey::E_COUNT);

  WorldState() = default;
  WorldState(std::initializer_list<WorldStateProp> props);

  bool IsWSPropertySet(E_PropKey key) const { return (m_PropBitSet & Bit(key)) != 0; }
  /// Null when the key is unset.
  const WorldStateProp* GetWSProperty(E_PropKey key) const {
    return IsWSPropertySet(key) ? &Slot(key) : nullptr;
  }

  // An unset key reads as its default.
  bool GetBool(E_PropKey key) const { return IsWSPropertySet(key) && Slot(key).GetBool(); }
  E_EventTypes GetEvent() const;
  AgentOrder::E_OrderType GetOrder() const;
  bool IsSetAndFalse(E_PropKey key) const { return IsWSPropertySet(key) && !Slot(key).GetBool(); }

  void SetWSProperty(E_PropKey key, const WorldStateProp::Value& value);
  /// Null changes nothing.
  void SetWSProperty(const WorldStateProp* prop);
  void SetEvent(E_EventTypes event) { SetWSProperty(E_PropKey::E_EVENT, event); }
  /// Each leaves another order or event, which has come in since, as it is.
  void ClearOrder(AgentOrder::E_OrderType order);
  void ClearEvent(E_EventTypes event);
  void ResetWSProperty(E_PropKey key) { m_PropBitSet &= ~Bit(key); }
  void Reset() { m_PropBitSet = 0; }
  void CopyWorldState(const WorldState& other);
  /// Takes over every key that the other sets.
  void Apply(const WorldState& other);

  /// Keys that only one of the two sets, and keys on whose value they disagree.
  int GetNumWorldStateDifferences(const WorldState& other) const;
  /// Keys of this state that the other lacks or disagrees on.
  int GetNumUnsatisfiedWorldStateProps(const WorldState& other) const;
  bool IsSatisfiedBy(const WorldState& other) const { return GetNumUnsatisfiedWorldStateProps(other) == 0; }
  std::string ToString() const;

  /// Visits the props in the order of their keys.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (unsigned left = m_PropBitSet; left != 0; left &= left - 1)
      visit(m_PropState[std::countr_zero(left)]);
  }

 private:
  static unsigned Bit(E_PropKey key) { return 1u << static_cast<int>(key); }
  const WorldStateProp& Slot(E_PropKey key) const { return m_PropState[static_cast<std::size_t>(key)]; }

  std::array<WorldStateProp, kKeyCount> m_PropState;
  unsigned m_PropBitSet = 0;
};

}  // namespace fb
