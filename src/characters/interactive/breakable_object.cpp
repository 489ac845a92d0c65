/*
 * Breaks props and pays out their rewards. Break plays the effects, marks the prop inactive and
 * calls OnStart last, where a kind puts its reward; BreakableExperience gives experience there
 * and, if it heals, starts the delayed Heal.
 */
#include "characters/interactive/breakable_object.h"

#include "ai/agent.h"
#include "characters/player/component_player.h"
#include "game/game.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/content_check.h"

namespace fb {

void BreakableObject::Describe(Description& d) {
  d.Field("m_Audisouce", m_Audisouce);
  d.Field("m_IsHealing", m_IsHealing);
  d.Field("Emitters", Emitters);
  d.Field("Sounds", Sounds);
  d.Field("m_efectGold", m_efectGold);
  d.Field("m_Broken", m_Broken);
  d.Field("m_mybox", m_mybox);
  d.Method("OnDone", this, &BreakableObject::OnDone);
}

void BreakableObject::Check(ContentCheck& check) const {
  check.RequireSet(m_Audisouce, "m_Audisouce");
  check.RequireSet(m_efectGold, "m_efectGold");
  for (const char* clip : {"Idle", "Broken"}) m_Broken->CheckClip(check, clip);
}

void BreakableObject::Break() {
  if (m_mybox) m_mybox->SetEnabled(false);
  // A healing prop shows no gold; its sign is the effect that Heal switches on at the player.
  if (!m_IsHealing) m_efectGold->SetActive(true);
  m_Audisouce->Play();
  Active = false;
  m_Broken->Play("Broken");
  OnStart();
}

void BreakableObject::Restart() {
  Active = true;
  m_Broken->Play("Idle");
  m_efectGold->SetActive(false);
}

void BreakableObject::Enable() {
  Object().SetActive(true);
  m_Broken->Play("Idle");
}

void BreakableExperience::Describe(Description& d) {
  BreakableObject::Describe(d);
  d.Field("Experience", Experience);
  d.Field("m_HPadd", m_HPadd);
}

void BreakableExperience::OnStart() {
  ++Game::Instance->NumberOfBarrels;
  Player::Instance->AddExperience(Experience, 1);
  if (m_IsHealing) Run(Heal());
}

// The player can die during either wait, so life is checked after each.
Sequence BreakableExperience::Heal() {
  Agent& player = *Player::Instance->Owner;
  co_await Seconds(0.2f);
  if (player.IsAlive()) player.m_HealingEffect->SetActive(true);
  co_await Seconds(1.5f);
  // Health is read only now, about 1.7 s after the break, so damage taken meanwhile counts: from
  // 100 hurt to 60, an addition of 150 asks for 210.
  if (player.IsAlive()) player.BlackBoard.SetHealth(player.BlackBoard.Health() + static_cast<float>(m_HPadd));
}

void HitObject::Describe(Description& d) {
  BreakableObject::Describe(d);
  d.Field("InteractionObject", InteractionObject);
}

}  // namespace fb
