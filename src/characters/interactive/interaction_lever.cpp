/*
 * Runs a hand lever on AnimatedInteraction: DoInteraction picks the clip and the state, and
 * Restart makes the lever usable again.
 */
#include "characters/interactive/interaction_lever.h"

#include "platform/scene/content_check.h"

namespace fb {
namespace {

constexpr int kLeverLayer = 9;

}  // namespace

void InteractionLever::Describe(Description& d) {
  AnimatedInteraction::Describe(d);
  d.Field("RootTransform", RootTransform);
  d.Field("AnimON", AnimON);
  d.Field("AnimOFF", AnimOFF);
}

void InteractionLever::Check(ContentCheck& check) const {
  CheckEntry(check, RootTransform);
  CheckClip(check, AnimON);
}

void InteractionLever::WhenCreated() {
  InteractionType = E_InteractionObjects::UseLever;
  Object().layer = kLeverLayer;
}

float InteractionLever::DoInteraction(E_InteractionType interaction) {
  // Whatever is not On counts as off and plays AnimOFF.
  const bool on = interaction == E_InteractionType::On;
  // Cleared before the clip starts, so that the lever already reads as used while it moves.
  if (DisableAfterUse) InteractionObjectUsable = false;
  State = on ? E_State::E_GOING_ON : E_State::E_GOING_OFF;
  return Play(on ? AnimON : AnimOFF);
}

void InteractionLever::AnimationDone() {
  if (State != E_State::E_GOING_OFF) State = E_State::E_GOING_ON;
  AnimatedInteraction::AnimationDone();
}

void InteractionLever::Restart() {
  State = E_State::E_OFF;
  // The first frame of the on clip serves as the off pose.
  RestartAt(AnimON);
}

}  // namespace fb
