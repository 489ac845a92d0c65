/*
 * Turns events in fighters' clips into changes in the fight. Describe publishes the handler
 * methods by name. The handlers keep no state of their own: they raise flags on an agent, change
 * its weapon range, or show a pooled blast at a marker object from the scene.
 */
#include "characters/clip_events.h"

#include "ai/agent.h"
#include "characters/player/component_player.h"
#include "game/pooling_manager.h"
#include "platform/scene/content_check.h"

namespace fb {
namespace {

// The blast appears where the marker is at that moment, without taking on its rotation.
void ShowBlast(const SceneObject& place) {
  PoolingManager::Instance()->PoolingSill1(place.Position(), kNoRotation);
}

/// A running skill has a sound of its own.
void ShowLoudBlast(const SceneObject& place) {
  ShowBlast(place);
  // The flag is read from the player's agent, reached through the global instance, and not from
  // the object that received the event.
  Agent& player = Player::Instance->Agent();
  if (!player.m_Skilled) player.PlaySoundEffectBomb();
}

}  // namespace

void EventAimEnemy::Describe(Description& d) {
  d.Field("m_ThisAgen", m_ThisAgen);
  d.Method("Atk", this, &EventAimEnemy::Atk);
  d.Method("EndAtk", this, &EventAimEnemy::EndAtk);
}

void EventAimEnemy::Check(ContentCheck& check) const { check.RequireSet(m_ThisAgen, "m_ThisAgen"); }

// Only raises the flag; this component does not lower it again. EndAtk works the same way with its
// own flag.
void EventAimEnemy::Atk() { m_ThisAgen->m_CheckAttacking = true; }

void EventAimEnemy::EndAtk() { m_ThisAgen->m_EndAttacking = true; }

void EventSkill3Warrior::Describe(Description& d) {
  d.Field("m_thisAgent", m_thisAgent);
  d.Method("EventAddWeaponRange", this, &EventSkill3Warrior::EventAddWeaponRange);
  d.Method("EventWeaponRangeDefault", this, &EventSkill3Warrior::EventWeaponRangeDefault);
}

void EventSkill3Warrior::Check(ContentCheck& check) const { check.RequireSet(m_thisAgent, "m_thisAgent"); }

void EventSkill3Warrior::EventAddWeaponRange() { m_thisAgent->BlackBoard.WeaponRange = 5; }

// Writes 2 outright, whatever the range was before the skill. A clip that raises the range to 5
// needs this event too, or the long reach stays.
void EventSkill3Warrior::EventWeaponRangeDefault() { m_thisAgent->BlackBoard.WeaponRange = 2; }

void SkillEffect_playerDual::Describe(Description& d) {
  d.Field("m_posSpawnEffectSkill1", m_posSpawnEffectSkill1);
  d.Method("Skill1", this, &SkillEffect_playerDual::Skill1);
}

void SkillEffect_playerDual::Check(ContentCheck& check) const {
  check.RequireSet(m_posSpawnEffectSkill1, "m_posSpawnEffectSkill1");
}

// Shows the blast without the bomb sound, unlike the two-handed skills.
void SkillEffect_playerDual::Skill1() { ShowBlast(*m_posSpawnEffectSkill1); }

void SkillEffect_Playertwohand::Describe(Description& d) {
  d.Field("m_posSpawnEffectSkill1", m_posSpawnEffectSkill1);
  d.Field("m_posSpawnEffectSkill2", m_posSpawnEffectSkill2);
  d.Method("Skill2", this, &SkillEffect_Playertwohand::Skill2);
  d.Method("Skill3", this, &SkillEffect_Playertwohand::Skill3);
}

void SkillEffect_Playertwohand::Check(ContentCheck& check) const {
  check.RequireSet(m_posSpawnEffectSkill1, "m_posSpawnEffectSkill1");
  check.RequireSet(m_posSpawnEffectSkill2, "m_posSpawnEffectSkill2");
}

// The numbers are one apart: Skill2 uses the first marker and Skill3 the second.
void SkillEffect_Playertwohand::Skill2() { ShowLoudBlast(*m_posSpawnEffectSkill1); }

void SkillEffect_Playertwohand::Skill3() { ShowLoudBlast(*m_posSpawnEffectSkill2); }

}  // namespace fb
