#pragma once

#include "characters/interactive/interaction_game_object.h"

namespace fb {

/// A prop that the player's blows break.
class BreakableObject : public Component {
 public:
  using InteractionParticle = InteractionGameObject::InteractionParticle;
  using InteractionSound = InteractionGameObject::InteractionSound;

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override { Initialize(); }
  void WhenEnabled() override { HideGold(); }

  /// Opening its zone switches on every child, and the gold would burst from a prop that nobody broke. The
  /// zone calls this too: opening a zone that is already open, as every level start does, enables no prop.
  void HideGold() { m_efectGold->SetActive(false); }

  virtual void Break();
  /// The kind's reward.
  virtual void OnStart() {}
  virtual void OnDone() { Disable(); }
  virtual void Restart();

  bool IsActive() const { return Active; }
  Vec3 Position() const { return Object().Position(); }
  void Enable();
  void Disable() { GameObject->SetActive(false); }

  Ref<AudioSource> m_Audisouce;
  bool m_IsHealing = false;
  std::vector<InteractionParticle> Emitters;
  std::vector<InteractionSound> Sounds;
  Ref<SceneObject> m_efectGold;
  bool Active = true;
  Ref<SceneObject> Root;
  Ref<SceneObject> GameObject;
  Ref<Animator> m_Broken;
  Ref<Collider> m_mybox;

 private:
  void Initialize() { Root = GameObject = &Object(); }
};

/// A barrel: gives experience, and health too when it is a healing one.
class BreakableExperience : public BreakableObject {
 public:
  void Describe(Description& d) override;
  void OnStart() override;

  int Experience = 0;
  int m_HPadd = 150;

 private:
  Sequence Heal();
};

class HitObject : public BreakableObject {
 public:
  void Describe(Description& d) override;
  void OnDone() override {}

  Ref<SceneObject> InteractionObject;
  Ref<Agent> Owner;
};

/// Marks the remains of a prop.
class BrokenObject : public Component {};

}  // namespace fb
