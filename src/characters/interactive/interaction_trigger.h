#pragma once

#include "characters/interactive/interaction_game_object.h"

namespace fb {

/// A volume that the player is ordered to use on walking into it.
class InteractionTrigger : public AnimatedInteraction {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override { InteractionType = E_InteractionObjects::Trigger; }

  SceneObject& GetEntryTransform() override { return *RootTransform; }
  float DoInteraction(E_InteractionType) override { return Play(Anim); }
  void Restart() override { RestartAt(Anim); }

  Ref<SceneObject> RootTransform;
  std::string Anim;
};

/// A volume that plays its clip by itself when the player walks in.
class InteractionTriggerAnim : public AnimatedInteraction {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override { CheckClip(check, Anim); }
  void WhenCreated() override { InteractionType = E_InteractionObjects::TriggerAnim; }
  void WhenStarted() override;
  void WhenTriggerEntered(Collider& other) override;

  SceneObject& GetEntryTransform() override;
  float DoInteraction(E_InteractionType) override;
  void Restart() override;

  std::string Anim;
  bool Useable = false;
};

}  // namespace fb
