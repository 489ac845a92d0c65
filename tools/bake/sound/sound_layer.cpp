/*
 * Synthesizes one layer of a sound effect. Generate makes the raw source, Resonated and Filtered
 * shape its spectrum, and RenderOnce adds distortion, envelope and level; Render repeats that with
 * small random changes. The order of the random draws is part of the result, so moving one changes
 * the sound.
 */
#include "bake/sound/sound_layer.h"

#include <algorithm>
#include <cmath>

namespace fb::bake {
namespace {

constexpr float kFormantSharpness = 7;

/// A state-variable filter, which stays stable while its frequency glides.
class Filter {
 public:
  struct Output {
    float low, band;
  };

  Output Step(float input, float frequency, float sharpness) {
    // Capped because the tangent runs off to infinity at half the sample rate.
    const float g = std::tan(kPi * std::min(frequency / kSampleRate, 0.45f));
    const float band = (first_ + g * (input - second_)) / (1 + g * (g + 1 / sharpness));
    const float low = second_ + g * band;
    // The state carries over to the next sample, so a filter serves one pass over one buffer, in
    // order.
    first_ = 2 * band - first_;
    second_ = 2 * low - second_;
    return {low, band};
  }

 private:
  float first_ = 0, second_ = 0;
};

float Progress(std::size_t index, const Samples& samples) {
  return static_cast<float>(index) / static_cast<float>(samples.size());
}

/// Even in pitch, not in hertz.
float Glide(const std::vector<float>& points, float progress) {
  // Halfway from 200 to 800 gives 200 * 4^0.5 = 400, not 500. Needs at least one point; a single
  // one holds throughout.
  const float place = progress * static_cast<float>(points.size() - 1);
  const auto from = static_cast<std::size_t>(place);
  const float to = points.at(std::min(from + 1, points.size() - 1));
  return points[from] * std::pow(to / points[from], place - static_cast<float>(from));
}

// The phase counts cycles. The third partial starts at half the first one's strength and decays to
// e^-2, about 0.14 of that, by the end; the first is left to the envelope.
float Ring(const std::vector<float>& partials, double phase, float progress) {
  float sum = 0, order = 0;
  for (const float partial : partials) {
    sum += static_cast<float>(std::sin(2 * kPi * phase * partial)) * std::exp(-progress * order) /
           (1 + order / 2);
    ++order;
  }
  return sum;
}

Samples Generate(const SoundLayer& layer, float shift, RandomSource& random) {
  Samples samples(SampleCount(layer.length));
  double phase = 0;
  float waver = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Cycles in a sample, or for crackle the chance of a click: a pitch of 441 gives 0.01, about
    // 441 clicks a second.
    const float step = Glide(layer.pitch, Progress(i, samples)) * shift / kSampleRate,
                noise = random.Float(-1, 1);
    // A throat never holds its pitch.
    if (layer.source == SoundLayer::Source::voice) waver += (noise - waver) * 0.004f;
    phase += step * (1 + waver * 1.6f);
    switch (layer.source) {
      case SoundLayer::Source::noise: samples[i] = noise; break;
      case SoundLayer::Source::tone: samples[i] = Ring(layer.partials, phase, Progress(i, samples)); break;
      case SoundLayer::Source::voice:
        samples[i] = static_cast<float>(std::fmod(phase, 1)) - 0.5f + noise * 0.2f;
        break;
      case SoundLayer::Source::crackle: samples[i] = random.Float(0, 1) < step ? noise : 0; break;
    }
  }
  return samples;
}

Samples Filtered(Samples samples, const std::vector<float>& frequencies, float shift, float sharpness,
                 float Filter::Output::*output) {
  Filter filter;
  // No frequencies means no filter; the test also keeps Glide from an empty list.
  for (std::size_t i = 0; i < samples.size() && !frequencies.empty(); ++i) {
    samples[i] = filter.Step(samples[i], Glide(frequencies, Progress(i, samples)) * shift, sharpness).*output;
  }
  return samples;
}

Samples Resonated(const Samples& samples, const std::vector<float>& formants, float shift) {
  Samples sum;
  // The resonances all filter the same input; in a chain, one would take away what the next needs.
  for (const float formant : formants) {
    MixInto(sum, Filtered(samples, {formant}, shift, kFormantSharpness, &Filter::Output::band), 0);
  }
  return formants.empty() ? samples : sum;
}

// The rise is squared, so halfway through the attack it stands at 0.25. Flutter swings the
// loudness between 0.2 and 1, and at 0 leaves it at 1.
float Envelope(const SoundLayer& layer, float time) {
  constexpr float kClickFreeEnd = 0.01f;
  const float rise = Clamp01(time / layer.attack);
  const float left = 1 - Clamp01((time - layer.attack) / (layer.length - layer.attack));
  const float pulse = 0.6f + 0.4f * std::cos(2 * kPi * layer.flutter * time);
  return rise * rise * std::pow(left, layer.decay) * pulse * Clamp01((layer.length - time) / kClickFreeEnd);
}

Samples RenderOnce(const SoundLayer& layer, float shift, RandomSource& random) {
  Samples samples = Resonated(Generate(layer, shift, random), layer.formants, shift);
  samples = Filtered(std::move(samples), layer.band, shift, layer.sharpness, &Filter::Output::band);
  // Brought to a peak of 1 so that drive distorts alike whatever level the filters left. The
  // low-pass comes after it, to soften the overtones that distortion adds.
  ScaleToPeak(samples, 1);
  if (layer.drive > 0) {
    for (float& sample : samples) sample = std::tanh(sample * layer.drive);
  }
  samples = Filtered(std::move(samples), layer.below, shift, 0.7f, &Filter::Output::low);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] *= Envelope(layer, static_cast<float>(i) / kSampleRate);
  ScaleToPeak(samples, layer.gain);
  return samples;
}

}  // namespace

void SoundLayer::Describe(Description& d) {
  d.Field("source", source);
  d.Field("pitch", pitch);
  d.Field("partials", partials);
  d.Field("band", band);
  d.Field("sharpness", sharpness);
  d.Field("below", below);
  d.Field("formants", formants);
  d.Field("drive", drive);
  d.Field("flutter", flutter);
  d.Field("start", start);
  d.Field("length", length);
  d.Field("attack", attack);
  d.Field("decay", decay);
  d.Field("gain", gain);
  d.Field("repeat", repeat);
  d.Field("every", every);
}

Samples SoundLayer::Render(float shift, RandomSource& random) const {
  Samples mix;
  MixInto(mix, RenderOnce(*this, shift, random), SampleCount(start));
  for (int i = 1; i < repeat; ++i) {
    // With a spacing of 0.1, the second sound comes 0.085 to 0.115 after the first.
    const float time = start + every * (static_cast<float>(i) + random.Float(-0.15f, 0.15f));
    // A statement of its own, because the compiler may evaluate a call's arguments in either
    // order, and the random draws would swap with it.
    const Samples again = RenderOnce(*this, shift * random.Float(0.88f, 1.12f), random);
    MixInto(mix, again, SampleCount(time), random.Float(0.6f, 1));
  }
  return mix;
}

}  // namespace fb::bake
