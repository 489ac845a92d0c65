/*
 * Turns the entries of a bank into sound files. For each take, RenderTake mixes the layers at a
 * shifted pitch, AddRoom lays echoes over the mix, and the peak is set last, since adding layers
 * and echoes changes it.
 */
#include "bake/sound/sound_bank.h"

#include <numeric>

#include "bake/sound/sound_layer.h"

namespace fb::bake {
namespace {

struct SoundEffect {
  void Describe(Description& d) {
    d.Field("takes", takes);
    d.Field("level", level);
    d.Field("room", room);
    d.Field("layers", layers);
  }

  int takes = 1;
  /// The peak. Lossy coding overshoots, so stay at 0.8 or below.
  float level = 0.6f;
  /// How much echo, 0 to 1.
  float room = 0;
  std::vector<SoundLayer> layers;
};

// Returns just the echoes. They are also fed back into the local copy, so an echo is echoed again,
// duller and weaker each time.
Samples Echoes(Samples samples, float delaySeconds) {
  constexpr float kFeedback = 0.72f, kBrightness = 0.45f;
  const std::size_t delay = SampleCount(delaySeconds);
  Samples echoes(samples.size());
  float dulled = 0;
  for (std::size_t i = delay; i < samples.size(); ++i) {
    dulled += (samples[i - delay] - dulled) * kBrightness;
    samples[i] += echoes[i] = dulled * kFeedback;
  }
  return echoes;
}

void AddRoom(Samples& samples, float room) {
  if (room <= 0) return;
  samples.resize(samples.size() + SampleCount(0.7f));
  const Samples dry = samples;
  // All five start from the dry sound; their unequal delays keep the echoes from falling together.
  for (const float delay : {0.0233f, 0.0297f, 0.0371f, 0.0411f, 0.0479f})
    MixInto(samples, Echoes(dry, delay), 0, room / 3);
}

Samples RenderTake(const SoundEffect& effect, int take, RandomSource& random) {
  constexpr float kStepBetweenTakes = 0.07f;
  // Spreads the takes evenly around 1: three get 0.93, 1 and 1.07, a single one gets 1.
  const float shift =
      1 + kStepBetweenTakes * (static_cast<float>(take) - static_cast<float>(effect.takes + 1) / 2);
  Samples mix;
  for (const SoundLayer& layer : effect.layers) MixInto(mix, layer.Render(shift, random), 0);
  AddRoom(mix, effect.room);
  ScaleToPeak(mix, effect.level);
  return mix;
}

}  // namespace

void BakeSoundBank(Job& job) {
  const Data bank = job.Yaml();
  for (const Data& entry : bank.Items()) {
    const auto effect = ReadAs<SoundEffect>(entry);
    if (effect.layers.empty()) entry.Fail("a sound needs layers");
    // Seeded by the sum of the name's characters, so the sound does not depend on the other
    // entries. The takes draw from it in turn.
    RandomSource random(std::accumulate(entry.Key().begin(), entry.Key().end(), 0u));
    const std::string path = std::filesystem::path(job.Stem()).replace_filename(entry.Key());
    for (int take = 1; take <= effect.takes; ++take) {
      const std::string ending = effect.takes > 1 ? '_' + std::to_string(take) + ".ogg" : ".ogg";
      job.Write(path + ending, EncodeOgg(RenderTake(effect, take, random), 1));
    }
  }
}

}  // namespace fb::bake
