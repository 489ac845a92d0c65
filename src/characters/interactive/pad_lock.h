/*
 * Declares a two-state barrier whose blocking object can be switched apart from its visible one.
 */
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace fb {

class Animator;
class AudioClip;
class AudioSource;

/// A barrier that closes a fighting ground while its spawner fights.
class PadLock : public Component {
 public:
  enum class E_State { E_OFF, E_ON };

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void WhenEnabled() override;

  void Lock();
  void Unlock();
  void Reset();
  void CollisionOff();

  // Optional; what blocks the way.
  Ref<SceneObject> Collision;
  Ref<Animator> Animation;
  Ref<fb::AudioSource> AudioSource;
  std::string AnimON;
  std::string AnimOFF;
  std::string AnimLoop;
  Asset<AudioClip> SoundOn;
  Asset<AudioClip> SoundOff;
  // Starting at E_OFF makes WhenCreated put the barrier away until Lock is called.
  E_State State = E_State::E_OFF;
  // When false, unlocking leaves the object in view and switches off Collision alone.
  bool HideWhenUnlock = true;

 private:
  Sequence Hide();
  void Vanish();
};

}  // namespace fb
