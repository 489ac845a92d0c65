#pragma once

#include <string>
#include <vector>

namespace fb::bake {

inline constexpr int kSampleRate = 44100;

/// -1 to 1; the channels of a stereo piece alternate.
using Samples = std::vector<float>;

inline std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

/// Scales so that the loudest sample has this size. Silence stays as it is.
void ScaleToPeak(Samples& samples, float peak);
/// Adds `part` from the offset on, and grows `mix` to hold it.
void MixInto(Samples& mix, const Samples& part, std::size_t offset, float gain = 1);

/// An Ogg Vorbis file.
std::string EncodeOgg(const Samples& samples, int channels);

}  // namespace fb::bake
