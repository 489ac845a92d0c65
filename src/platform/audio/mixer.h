#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/audio_source.h"

namespace fb {

/// The sound device. Without one, everything here does nothing.
class Mixer {
 public:
  /// What is mixed to `Memory` is heard only through `Record`.
  enum class Outlet { None, Device, Memory };
  static constexpr int kRecordingRate = 44100;
  /// What is mixed to memory is in stereo, left then right in each frame, as a device plays it; a mono mix
  /// would add up the two sides of stereo music and weigh it above the mono sounds.
  static constexpr int kRecordingChannels = 2;
  /// Seconds over which the long sounds of a leaving scene fade out, so that its music is heard to go rather
  /// than cut: a little longer than a level's music takes to give way to the next piece.
  static constexpr float kSceneFade = 0.5f;

  /// Receives, in the form of `Record`, what a mixer into memory sounds while it closes: its voices fading
  /// out. Unset, that is lost.
  static inline std::function<void(std::span<const float>)> closingSound;

  explicit Mixer(Outlet outlet);
  /// Fades every voice out, and closes the device once it has played the fades, a tenth of a second later.
  ~Mixer();

  /// `isMain` marks the source's own clip, as against a one-shot. Without a source it sounds from `position`.
  static void Start(const Asset<AudioClip>& clip, AudioSource* source, bool isMain, const Vec3& position);
  /// Every voice that it stops fades out over `seconds`, and over a few milliseconds at least.
  static void Stop(const AudioSource& source, bool oneShotsToo, float seconds = 0);
  /// For a source that leaves with its scene: its one-shots, and its own clip when it ends within
  /// `kSceneFade`, sound to their end; a longer clip fades out over `kSceneFade`.
  static void LetGo(const AudioSource& source);
  /// 0 to 1, on the whole mix from the next frame on (see SoundMix).
  static void SetMasterGain(float gain);
  /// Once a frame: brings volumes, pitches and places up to date.
  static void Update();
  /// Mixes the next `frames`, `kRecordingChannels` samples each.
  static std::vector<float> Record(int frames);

 private:
  struct Output;

  static inline Output* output_ = nullptr;
  static inline float masterGain_ = 1;
  std::unique_ptr<Output> owned_;
};

}  // namespace fb
