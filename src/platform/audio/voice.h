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
  const Origin& From() const { return origin_; }

  void Play(const SoundBuffer& whole, const Origin& origin);
  /// Decodes the clip bit by bit while it plays.
  void Stream(const Asset<AudioClip>& clip, const Origin& origin);
  void Stop();
  void Update();

 private:
  bool IsSounding() const;
  bool Loops() const { return origin_.isMain && origin_.source && origin_.source->loop; }
  float Gain() const;
  void FollowOrigin() const;
  void KeepStreaming();

  unsigned name_ = 0;
  Origin origin_;
  Asset<AudioClip> streamed_;
  std::optional<SoundFile> stream_;
  /// About a second and a half in all, which outlasts the loading of a scene.
  std::array<SoundBuffer, 8> chunks_;
  std::size_t nextChunk_ = 0;
};

}  // namespace fb
