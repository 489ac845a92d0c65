#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"

namespace fb {

/// The sound device. Without one, everything here does nothing.
class Mixer {
 public:
  /// What is mixed to `Memory` is heard only through `Record`.
  enum class Outlet { None, Device, Memory };
  static constexpr int kRecordingRate = 44100;

  explicit Mixer(Outlet outlet);
  ~Mixer();

  /// `isMain` marks the source's own clip, as against a one-shot. Without a source it sounds from `position`.
  static void Start(const Asset<AudioClip>& clip, AudioSource* source, bool isMain, const Vec3& position);
  /// Every voice that it stops fades out over a few milliseconds.
  static void Stop(const AudioSource& source, bool oneShotsToo);
  /// For a source that is going: its own clip fades out, its one-shots sound to their end.
  static void LetGo(const AudioSource& source);
  /// 0 to 1, on the whole mix from the next frame on (see SoundMix).
  static void SetMasterGain(float gain);
  /// Once a frame: brings volumes, pitches and places up to date.
  static void Update();
  /// Mixes the next samples, in mono.
  static std::vector<float> Record(int samples);

 private:
  struct Output;

  static inline Output* output_ = nullptr;
  static inline float masterGain_ = 1;
  std::unique_ptr<Output> owned_;
};

}  // namespace fb
