/*
 * Two small switches driven by scene events: one turns a list of colliders on after a delay, the
 * other ties a border to its own object's state.
 */
#include "characters/interactive/scene_switches.h"

#include "platform/physics/collider.h"

namespace fb {

void DelayShowCollider::Describe(Description& d) {
  d.Field("m_TimeDelay", m_TimeDelay);
  d.Field("m_listCollider", m_listCollider);
  d.Field("m_Box", m_Box);
}

void DelayShowCollider::SwitchAll(bool enabled) {
  for (const Ref<Collider>& collider : m_listCollider) collider->SetEnabled(enabled);
}

void DelayShowCollider::WhenTriggerEntered(Collider& other) {
  if (other.HasTag("Player")) Run(ShowLater());
}

Sequence DelayShowCollider::ShowLater() {
  // Goes off at once, while the listed colliders wait out m_TimeDelay.
  m_Box->SetEnabled(false);
  co_await Seconds(m_TimeDelay);
  SwitchAll(true);
}

void GroupObject::Describe(Description& d) { d.Field("m_ObjectBoderNext", m_ObjectBoderNext); }

void GroupObject::ShowBorder(bool shown) {
  // The border is optional.
  if (m_ObjectBoderNext) m_ObjectBoderNext->SetActive(shown);
}

}  // namespace fb
