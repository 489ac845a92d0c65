#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace fb {

/// Plays one clip that can be stopped, and any number of one-shots over it. It runs on the game's frames, so
/// that what it answers is the same with and without a sound device.
class AudioSource : public Component {
 public:
  static void PlayAtPoint(const Asset<AudioClip>& clip, const Vec3& position);

  void Describe(Description& d) override;
  void WhenEnabled() override;
  /// A source that leaves with its scene lets its one-shots and a short clip of its own end, so that the
  /// click of the button that left is heard whole, and fades longer sounds out (see Mixer::LetGo).
  void WhenDisabled() override;
  void Animate() override;

  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  /// Null plays nothing.
  void PlayOneShot(const Asset<AudioClip>& shot);
  /// Its one-shots too, over the few milliseconds that keep a stop from clicking.
  void Stop() { FadeOut(0); }
  /// Stops as `Stop` does, fading out over `seconds`.
  void FadeOut(float seconds);
  bool IsPlaying() const { return playing_ || oneShotsLeft_ > 0; }

  Asset<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool autoPlay = false;
  /// Follows the player's music option.
  bool music = false;
  /// Grows quieter away from the listener.
  bool positional = false;

 private:
  bool playing_ = false;
  /// Seconds into the clip; negative during a delay.
  float time_ = 0;
  float oneShotsLeft_ = 0;
};

/// Where the game is heard from.
class AudioListener : public Component {
 public:
  static inline Ref<AudioListener> current;
  /// 0 to 1.
  static inline float volume = 1;
  static inline float musicVolume = 1;

  void WhenEnabled() override { current = this; }
};

}  // namespace fb
