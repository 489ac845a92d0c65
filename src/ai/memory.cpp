/*
 * Keeps short-lived facts for agents. A fact is taken from one shared pool, added to a Memory's
 * list for its type, fades with each Update and goes back to the pool when its belief reaches
 * zero. The lists hold plain pointers, so RemoveFact takes a fact out of its list before returning
 * it for reuse.
 */
#include "ai/memory.h"

#include <algorithm>

#include "ai/pool_stock.h"
#include "platform/device/log.h"
#include "platform/scene/time.h"

namespace fb {
namespace {

ObjectPool<Fact> facts;

// E_FACT_INVALID is -1 and turns into a huge index, which at() rejects with an exception.
std::size_t IndexOf(const Fact& fact) { return static_cast<std::size_t>(fact.FactType); }

}  // namespace

Fact Fact::QueryFor(E_EventTypes event) {
  Fact query(E_FactType::E_EVENT);
  query.SetEventType(event);
  return query;
}

bool Fact::MatchesQuery(const Fact& query) const {
  return !Deleted && (!query.HasEvent() || query._Event == _Event);
}

// At 0.02 seconds a frame, a belief of 1 loses 0.1 each time. The clamp makes the exact comparison
// with 0 in Memory::Update work.
void Fact::DecreaseBelief() { Belief = std::max(0.0f, Belief - Time::Delta() / LiveTime); }

void Fact::Reset(E_FactType type) {
  FactType = type;
  Belief = 0;
  _Pos = _Dir = kZero;
  _Agent = nullptr;
  Deleted = false;
  m_DataTypesSet.reset();
}

std::string Fact::ToString() const {
  const std::string text = fmt::format("Fact : {}", EnumName(FactType));
  return HasEvent() ? fmt::format("{} {}", text, EnumName(_Event)) : text;
}

Fact& FactsFactory::Create(Fact::E_FactType type) {
  // A static initialiser runs once, so the pool is stocked on the first call only.
  [[maybe_unused]] static const bool stocked = (Stock<Fact>(facts, type), true);
  Fact& fact = facts.Take(type);
  fact.FactType = type;
  return fact;
}

void FactsFactory::Return(Fact& fact) { facts.Return(fact); }

void FactsFactory::ReturnAll() { facts.Recall(Return); }

std::size_t FactsFactory::CountInAction() { return facts.CountInAction(); }

void FactsFactory::Report() { Log::Info("Fact Factory in action {}", CountInAction()); }

Memory::Memory() {
  for (auto& list : m_Facts) list.reserve(8);
}

void Memory::AddFact(Fact& fact) {
  fact.Deleted = false;
  m_Facts.at(IndexOf(fact)).push_back(&fact);
}

const Fact* Memory::GetFact(const Fact& query) const {
  const auto& list = m_Facts.at(IndexOf(query));
  const auto match =
      std::find_if(list.rbegin(), list.rend(), [&](const Fact* fact) { return fact->MatchesQuery(query); });
  return match == list.rend() ? nullptr : *match;
}

void Memory::RemoveFact(Fact& fact) {
  std::erase(m_Facts.at(IndexOf(fact)), &fact);
  fact.Deleted = true;
  FactsFactory::Return(fact);
}

void Memory::Update() {
  for (const auto& list : m_Facts) {
    // Goes backwards because RemoveFact erases from this same list, which then shifts only entries
    // already visited.
    for (std::size_t i = list.size(); i-- > 0;) {
      list[i]->DecreaseBelief();
      if (list[i]->Belief == 0) RemoveFact(*list[i]);
    }
  }
}

void Memory::Reset() {
  for (const auto& list : m_Facts) {
    while (!list.empty()) RemoveFact(*list.front());
  }
}

}  // namespace fb
