/*
 * Scales and mixes sample buffers, and encodes them as Ogg Vorbis by letting libsndfile write into
 * a string instead of a file. The small callbacks act as an append-only file whose position is its
 * length.
 */
#include "bake/sound/samples.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace fb::bake {
namespace {

/// The encoder keeps a whole call's frames on its stack.
constexpr sf_count_t kFramesAWrite = 4096;

std::string& BytesOf(void* user) { return *static_cast<std::string*>(user); }
sf_count_t LengthOf(void* user) { return std::ssize(BytesOf(user)); }

sf_count_t Append(const void* bytes, sf_count_t count, void* user) {
  BytesOf(user).append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
  return count;
}

}  // namespace

void ScaleToPeak(Samples& samples, float peak) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  // Without this, silence would be multiplied by infinity and turn into NaN.
  if (loudest == 0) return;
  for (float& sample : samples) sample *= peak / loudest;
}

void MixInto(Samples& mix, const Samples& part, std::size_t offset, float gain) {
  mix.resize(std::max(mix.size(), offset + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) mix[offset + i] += part[i] * gain;
}

std::string EncodeOgg(const Samples& samples, int channels) {
  std::string bytes;
  // Seeking is ignored and reading yields nothing: the sink can only grow at its end.
  SF_VIRTUAL_IO sink{LengthOf, [](sf_count_t, int, void* user) { return LengthOf(user); },
                     [](void*, sf_count_t, void*) -> sf_count_t { return 0; }, Append, LengthOf};
  SF_INFO format{.samplerate = kSampleRate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&sink, SFM_WRITE, &format, &bytes),
                                                   sf_close);
  if (!file) throw std::runtime_error(sf_strerror(nullptr));
  // Counts whole frames; 4097 of them are written as 4096 and then 1.
  const sf_count_t frames = std::ssize(samples) / channels;
  for (sf_count_t at = 0; at < frames; at += kFramesAWrite) {
    sf_writef_float(file.get(), samples.data() + at * channels, std::min(kFramesAWrite, frames - at));
  }
  // Closing writes out what the encoder still holds, so it has to come before the bytes are
  // returned.
  file.reset();
  return bytes;
}

}  // namespace fb::bake
