#pragma once

#include <array>
#include <optional>

#include "platform/audio/audio_source.h"
#include "platform/audio/sound_file.h"

namespace fb {

/// Decoded samples in the sound device's keeping.
class SoundBuffer {
 public:
  SoundBuffer();
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  unsigned Name() const { return name_; }
  void Fill(const AudioClip& clip, std::span<const float> samples);

 private:
  unsigned name_ = 0;
};

/// One sound that the device is playing.
class Voice {
 public:
  /// Who plays it, or without a source where it is.
  struct Origin {
    Ref<AudioSource> source;
    /// The source's own clip, as against a one-shot.
    bool isMain = false;
    Vec3 position{};
  };

  Voice();
  ~Voice();

  bool IsBusy() const { return stream_ || IsSounding(); }
  bool IsFading() const { return fade_.has_value(); }
  const Origin& From() const { return origin_; }

  void Play(const SoundBuffer& whole, const Origin& origin);
  /// Decodes the clip bit by bit while it plays.
  void Stream(const Asset<AudioClip>& clip, const Origin& origin);
  /// Brings it down to silence over `seconds` from `now` (0: over the device's next mixing step), and stops
  /// it once the device has mixed the whole fade: a wave cut in mid-swing is heard as a click. A fade under
  /// way is only ever shortened. Both times are on the mixer's clock (see `Update`).
  void FadeOut(double now, double seconds = 0);
  /// Lets it sound to its end, as loud as it is now, without its source, which is going.
  void PlayOut();
  /// Seconds until it ends by itself, at its pitch; infinite for a looping or streamed one.
  double SecondsLeft() const;
  /// `now`: seconds of sound that the device has mixed.
  void Update(double now);

 private:
  /// What a voice keeps of its source when it leaves it.
  struct Held {
    float gain = 0;
    float pitch = 1;
    bool loops = false;
  };
  /// Seconds on the mixer's clock.
  struct Fade {
    double from = 0, until = 0;
  };

  bool IsSounding() const;
  bool Loops() const;
  float Gain() const;
  float Pitch() const;
  void FollowOrigin() const;
  void FollowFade(double now);
  void KeepStreaming();
  void LeaveSource(float gain);
  void Halt();

  unsigned name_ = 0;
  Origin origin_;
  std::optional<Held> held_;
  std::optional<Fade> fade_;
  /// The share of its gain that the fade has left, 0 to 1.
  float fadeLeft_ = 1;
  Asset<AudioClip> streamed_;
  std::optional<SoundFile> stream_;
  /// About a second and a half in all, which outlasts the loading of a scene.
  std::array<SoundBuffer, 8> chunks_;
  std::size_t nextChunk_ = 0;
};

}  // namespace fb
