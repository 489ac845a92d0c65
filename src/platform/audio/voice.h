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
  bool IsFading() const { return fadedAt_ >= 0; }
  const Origin& From() const { return origin_; }

  void Play(const SoundBuffer& whole, const Origin& origin);
  /// Decodes the clip bit by bit while it plays.
  void Stream(const Asset<AudioClip>& clip, const Origin& origin);
  /// Brings it down to silence over the device's next mixing step, and stops it once the mixer's clock
  /// (seconds, see `Update`) has passed that step: a wave cut in mid-swing is heard as a click.
  void FadeOut(double now);
  /// Lets it sound to its end, as loud as it is now, without its source, which is going.
  void PlayOut();
  /// `now`: seconds of sound that the device has mixed.
  void Update(double now);

 private:
  /// What a voice keeps of its source when it leaves it.
  struct Held {
    float gain = 0;
    bool loops = false;
  };

  bool IsSounding() const;
  bool Loops() const;
  float Gain() const;
  void FollowOrigin() const;
  void KeepStreaming();
  void LeaveSource(float gain);
  void Halt();

  unsigned name_ = 0;
  Origin origin_;
  std::optional<Held> held_;
  /// Seconds on the mixer's clock; negative while it is not fading.
  double fadedAt_ = -1;
  Asset<AudioClip> streamed_;
  std::optional<SoundFile> stream_;
  /// About a second and a half in all, which outlasts the loading of a scene.
  std::array<SoundBuffer, 8> chunks_;
  std::size_t nextChunk_ = 0;
};

}  // namespace fb
