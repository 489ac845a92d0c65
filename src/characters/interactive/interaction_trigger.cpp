/*
 * Covers two volumes that play a clip: one has an entry for its user, the other starts itself when
 * the player enters.
 */
#include "characters/interactive/interaction_trigger.h"

#include "characters/player/component_player.h"
#include "platform/scene/content_check.h"

namespace fb {

void InteractionTrigger::Describe(Description& d) {
  AnimatedInteraction::Describe(d);
  d.Field("RootTransform", RootTransform);
  d.Field("Anim", Anim);
}

void InteractionTrigger::Check(ContentCheck& check) const {
  CheckEntry(check, RootTransform);
  CheckClip(check, Anim);
}

void InteractionTriggerAnim::Describe(Description& d) {
  AnimatedInteraction::Describe(d);
  d.Field("Anim", Anim);
}

void InteractionTriggerAnim::WhenStarted() {
  AnimatedInteraction::WhenStarted();
  // False until here, so that an early entry plays nothing: Play needs the Animation that the base
  // call has just filled.
  Useable = true;
}

void InteractionTriggerAnim::WhenTriggerEntered(Collider& other) {
  if (Useable && Player::Is(other)) DoInteraction(E_InteractionType::On);
}

SceneObject& InteractionTriggerAnim::GetEntryTransform() {
  Log::Error("{0} {0} error in call GetEntryTransform", Object().name);
  return Object();
}

float InteractionTriggerAnim::DoInteraction(E_InteractionType) {
  // Bars a second entry until Restart. Without DisableAfterUse, every entry of the player plays
  // the clip again.
  if (DisableAfterUse) Useable = false;
  return Play(Anim);
}

void InteractionTriggerAnim::Restart() {
  Useable = true;
  RestartAt(Anim);
}

}  // namespace fb
