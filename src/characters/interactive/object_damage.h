#pragma once

#include "platform/scene/component.h"

namespace fb {

class Animator;
class AudioClip;
class AudioSource;

/// A trap's box: hurts the player who stands in it.
class ObjectDamage : public Component {
 public:
  void Describe(Description& d) override;
  void WhenCreated() override;
  void WhenStarted() override { Bounds.size = Size; }
  void EveryFrame() override;

  void PlaySoundTrap();

  float Damage = 20;
  float NextDamageDelay = 1;
  float Impuls = 0;
  Vec3 Size{};
  /// In the space of `Transform`. Content gives its centre as `Center`.
  Box Bounds;
  float SoundRange = 2;
  Ref<SceneObject> Transform;
  Ref<AudioSource> Audio;
  Ref<SceneObject> m_posTargetCast;
  /// The level time before which it does no further damage.
  float TestTime = 0;
  Asset<AudioClip> m_ClipTrap;
};

/// Starts a trap's clip up to two seconds late, so that a row of traps does not move as one.
class DelayAimObjectDamge : public Component {
 public:
  void Describe(Description& d) override;
  void WhenStarted() override { Run(PlayLate()); }
  void WhenEnabled() override;

  Ref<Animator> m_aim;

 private:
  Sequence PlayLate();

  bool waiting_ = false;
};

class SoundTraps : public Component {
 public:
  void Describe(Description& d) override;
  void playsoundTrap();

  Ref<AudioSource> m_AudioSource;
  Asset<AudioClip> m_cliptraps;
};

}  // namespace fb
