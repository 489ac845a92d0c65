/*
 * Holds the settings and sequences by which a splash appears, plays its sounds and goes away,
 * together with the state of a loading indicator. The startup screen sets the pace: it reads
 * `m_Type` to choose how long a splash stays up, calls `Hide`, and then waits before it moves on.
 * It also clears the indicator's `Loading` once its progress bar is nearly full.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace fb {

class Animator;
class AudioClip;
class AudioSource;
class Group;
class Image;
class Texture;
class VideoPlayer;

struct VideoClip;

/// One splash screen: an animated panel or a film.
class USplash : public Component {
 public:
  enum class SplashType { Animation, Movie };

  static Ref<AudioSource> PlayAudioClip(const Asset<AudioClip>& clip, float volume, float pitch, float delay);

  void Describe(Description& d) override;
  void WhenEnabled() override;
  void WhenDisabled() override;

  // Only starts the sequence and returns at once, so a caller that wants the splash gone has to
  // wait for it by its own clock.
  void Hide() { Run(m_Type == SplashType::Movie ? FadeSplash() : HideCorrutine()); }
  // The startup screen waits this many seconds before hiding a film, in place of the time set for
  // animated splashes.
  float GetLeghtMovie() const;
  void PlaySound(int index);

  float DelayStart = 0.5f;
  SplashType m_Type = SplashType::Animation;
  Asset<VideoClip> SplashClip;
  Ref<Group> CanvasAlpha;
  Ref<Animator> m_animation;
  std::string ShowAnimation, HideAnimation;
  float ShowAnimSpeed = 1, HideAnimSpeed = 1;
  Asset<AudioClip> ShowSound, HideSound;
  float ShowSoundDelay = 0, HideSoundDelay = 0;
  float m_volume = 0;
  float m_pitch = 1;
  std::vector<Asset<AudioClip>> SoundAnimation;
  std::vector<Ref<AudioSource>> CacheSources;
  Ref<VideoPlayer> m_VideoPlayer;

 private:
  void Sound(const Asset<AudioClip>& clip, float delay);
  Sequence ShowCorrutine();
  Sequence HideCorrutine();
  Sequence FadeSplash();
};

/// The spinning loading indicator.
class USLoadingEffect : public Component {
 public:
  enum class UIType { Widget, Immediate };

  void Describe(Description& d) override;
  void WhenCreated() override;
  void EveryFrame() override;
  void DrawImmediate() override;

  UIType m_Type = UIType::Widget;
  Ref<Group> m_Alpha;
  /// Degrees a second.
  float m_Speed = 500;
  bool Loading = false;
  Ref<Image> mImage;
  Asset<Texture> LoadingTex;
  /// Pixels.
  float m_Size = 50;
  float RotAxis = 0;
};

}  // namespace fb
