#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "ai/world_state.h"

namespace fb {

/// One remembered event, or a query for one.
class Fact : public Reusable {
 public:
  enum class E_FactType { E_FACT_INVALID = -1, E_EVENT, E_ENEMY, E_COUNT };
  enum class E_DataTypes { E_EVENT, E_POS, E_DIR, E_AGENT, E_COUNT };

  /// Seconds in which a belief of 1 decays to nothing.
  static constexpr float LiveTime = 0.2f;
  static inline int m_TotalNumberOfFacts = 0;

  explicit Fact(E_FactType type) : FactType(type) { ++m_TotalNumberOfFacts; }
  static Fact QueryFor(E_EventTypes event);

  E_EventTypes EventType() const { return _Event; }
  const Vec3& Position() const { return _Pos; }
  const Vec3& Direction() const { return _Dir; }
  Ref<fb::Agent> Agent() const { return _Agent; }
  void SetEventType(E_EventTypes event) { Store(_Event, event, E_DataTypes::E_EVENT); }
  void SetPosition(const Vec3& position) { Store(_Pos, position, E_DataTypes::E_POS); }
  void SetDirection(const Vec3& direction) { Store(_Dir, direction, E_DataTypes::E_DIR); }
  void SetAgent(Ref<fb::Agent> agent) { Store(_Agent, agent, E_DataTypes::E_AGENT); }

  /// Only the query's event counts, and only if it has one.
  bool MatchesQuery(const Fact& query) const;
  void DecreaseBelief();
  void Reset(E_FactType type);
  std::string ToString() const;

  E_FactType FactType;
  float Belief = 0;
  Ref<fb::Agent> Causer;
  bool Deleted = false;

 private:
  template <class T>
  void Store(T& field, const T& value, E_DataTypes kind) {
    field = value;
    m_DataTypesSet.set(static_cast<std::size_t>(kind));
  }
  bool HasEvent() const { return m_DataTypesSet.test(static_cast<std::size_t>(E_DataTypes::E_EVENT)); }

  E_EventTypes _Event = E_EventTypes::None;
  Vec3 _Pos{};
  Vec3 _Dir{};
  Ref<fb::Agent> _Agent;
  std::bitset<static_cast<std::size_t>(E_DataTypes::E_COUNT)> m_DataTypesSet;
};

class FactsFactory {
 public:
  /// All fields but the type are those of the fact's last use.
  static Fact& Create(Fact::E_FactType type);
  static void Return(Fact& fact);
  static void ReturnAll();
  static std::size_t CountInAction();
  static void Report();
};

/// What an agent has lately noticed. Its facts come from the factory and go back to it.
class Memory {
 public:
  Memory();

  void AddFact(Fact& fact);
  /// The newest that matches; null when none does.
  const Fact* GetFact(const Fact& query) const;
  void RemoveFact(Fact& fact);
  /// Lets every belief decay, and forgets what is no longer believed.
  void Update();
  void Reset();
  void CleanupFacts() {}

 private:
  /// By type, oldest first.
  std::array<std::vector<Fact*>, static_cast<std::size_t>(Fact::E_FactType::E_COUNT)> m_Facts;
};

}  // namespace fb
