/*
 * Declares a lever that adds its own state and two clips to AnimatedInteraction, which does the
 * playing and the timing.
 */
#pragma once

#include "characters/interactive/interaction_game_object.h"

namespace fb {

/// A hand lever. It serves once until its zone is reset.
class InteractionLever : public AnimatedInteraction {
 public:
  enum class E_State { E_OFF, E_GOING_ON, E_ON, E_GOING_OFF, E_DISABLED };

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;

  SceneObject& GetEntryTransform() override { return *RootTransform; }
  float DoInteraction(E_InteractionType interaction) override;
  void AnimationDone() override;
  void Restart() override;

  // Must be set, as GetEntryTransform dereferences it; Check asks for it.
  Ref<SceneObject> RootTransform;
  std::string AnimON;
  std::string AnimOFF;
  E_State State = E_State::E_OFF;
};

}  // namespace fb
