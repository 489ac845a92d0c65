#pragma once

#include <vector>

#include "bake/sound/samples.h"
#include "platform/content/description.h"
#include "platform/math/random.h"

namespace fb::bake {

/// One ingredient of a sound effect: a source, filters and an envelope. Times are seconds, frequencies
/// hertz, and a list of frequencies is a glide through them over the layer's length.
struct SoundLayer {
  enum class Source { noise, tone, voice, crackle };

  void Describe(Description& d);
  /// `shift` scales every frequency, which tells one take from the next.
  Samples Render(float shift, RandomSource& random) const;

  Source source = Source::noise;
  /// For crackle, the clicks a second.
  std::vector<float> pitch{440};
  /// A tone's overtones as multiples of the pitch. Higher ones die sooner, as in struck metal or wood.
  std::vector<float> partials{1};
  std::vector<float> band;
  float sharpness = 2;
  std::vector<float> below;
  /// Resonances side by side: a vowel, or a hollow body.
  std::vector<float> formants;
  /// Above 0, distorts.
  float drive = 0;
  /// Pulses of loudness a second.
  float flutter = 0;
  float start = 0;
  float length = 0.3f;
  float attack = 0.002f;
  /// How steeply it dies away after the attack; 0 holds to the end.
  float decay = 3;
  float gain = 1;
  int repeat = 1;
  float every = 0.1f;
};

}  // namespace fb::bake
