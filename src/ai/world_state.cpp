/*
 * Stores a world state as one slot per key plus a bit set that tells which slots count. Writes end
 * in the SetWSProperty that takes a prop, which fills the slot and sets the bit; clearing a bit
 * leaves the old value behind, unread. The planner relies on the two counting methods to compare
 * states.
 */
#include "ai/world_state.h"

#include "ai/agent.h"
#include "platform/math/number_text.h"

namespace fb {
namespace {

struct ValueText {
  std::string operator()(bool value) const { return value ? "True" : "False"; }
  std::string operator()(int value) const { return NumberText(value); }
  std::string operator()(float value) const { return NumberText(value); }
  std::string operator()(const Vec3& value) const {
    return fmt::format("({}, {}, {})", value.x, value.y, value.z);
  }
  std::string operator()(const Ref<Agent>& agent) const { return agent ? agent->Object().name : "null"; }
  // Takes the two enum types of the variant; the overloads above win for the rest.
  template <class Enum>
  std::string operator()(Enum value) const {
    return std::string(EnumName(value));
  }
};

}  // namespace

std::string_view WorldStateProp::PropName() const { return EnumName(PropKey); }

bool WorldStateProp::Equals(const WorldStateProp& other) const {
  if (PropType() == E_PropType::E_VECTOR && other.PropType() == E_PropType::E_VECTOR)
    return SqrLength(GetVector() - other.GetVector()) < 1e-10f;
  // Variants of different types are never equal: true differs from the int 1.
  return PropValue == other.PropValue;
}

std::string WorldStateProp::ToString() const {
  return fmt::format("{}: {}", PropName(), std::visit(ValueText{}, PropValue));
}

WorldStateProp WorldStatePropFactory::Create(E_PropKey key, const WorldStateProp::Value& value) {
  return {key, value, Time::SinceLevelLoad()};
}

WorldState::WorldState(std::initializer_list<WorldStateProp> props) {
  // When a key occurs twice, the later prop wins. The props keep the times they came with.
  for (const WorldStateProp& prop : props) SetWSProperty(&prop);
}

E_EventTypes WorldState::GetEvent() const {
  const WorldStateProp* event = GetWSProperty(E_PropKey::E_EVENT);
  return event ? event->GetEvent() : E_EventTypes::None;
}

AgentOrder::E_OrderType WorldState::GetOrder() const {
  const WorldStateProp* order = GetWSProperty(E_PropKey::E_ORDER);
  return order ? order->GetOrder() : AgentOrder::E_OrderType::E_NONE;
}

void WorldState::SetWSProperty(E_PropKey key, const WorldStateProp::Value& value) {
  const WorldStateProp prop = WorldStatePropFactory::Create(key, value);
  SetWSProperty(&prop);
}

void WorldState::SetWSProperty(const WorldStateProp* prop) {
  if (!prop) return;
  // For E_INVALID, at() throws before the shift below could get a negative count.
  m_PropState.at(static_cast<std::size_t>(prop->PropKey)) = *prop;
  m_PropBitSet |= Bit(prop->PropKey);
}

void WorldState::ClearOrder(AgentOrder::E_OrderType order) {
  // The key stays set, with E_NONE as its value, so it can still be compared with what a plan
  // wants.
  if (GetOrder() == order) SetWSProperty(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_NONE);
}

void WorldState::ClearEvent(E_EventTypes event) {
  if (GetEvent() == event) SetEvent(E_EventTypes::None);
}

void WorldState::CopyWorldState(const WorldState& other) {
  // Without the reset, keys that the other lacks would linger. The other must not be this same
  // state, which would be emptied before it is read.
  Reset();
  Apply(other);
}

void WorldState::Apply(const WorldState& other) {
  other.ForEach([this](const WorldStateProp& prop) { SetWSProperty(&prop); });
}

int WorldState::GetNumWorldStateDifferences(const WorldState& other) const {
  // With bits 0011 here and 0101 there, and the shared key in disagreement, the first term gives 2
  // and the second 1, so 3 in all.
  return GetNumUnsatisfiedWorldStateProps(other) + std::popcount(other.m_PropBitSet & ~m_PropBitSet);
}

int WorldState::GetNumUnsatisfiedWorldStateProps(const WorldState& other) const {
  int count = 0;
  ForEach([&](const WorldStateProp& prop) {
    const WorldStateProp* theirs = other.GetWSProperty(prop.PropKey);
    // Keys that only the other sets are ignored, so the result depends on which state is asked.
    if (!theirs || *theirs != prop) ++count;
  });
  return count;
}

std::string WorldState::ToString() const {
  std::string text = "World state : ";
  ForEach([&](const WorldStateProp& prop) { text += ' ' + prop.ToString(); });
  return text;
}

}  // namespace fb
