/*
 * Writes the mixer's output to a wave file whose header is written twice: at first with a length
 * of 0 to hold its place, then over itself once the total is known. Samples arrive through
 * TakeFrame during play and through the mixer's closingSound when the game closes, and Write
 * counts both.
 */
#include "playtest/sound_recording.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/audio/mixer.h"
#include "platform/scene/time.h"

namespace fb::playtest {
namespace {

constexpr std::uint32_t kBytesASample = 4;
constexpr std::uint32_t kBytesAFrame = kBytesASample * Mixer::kRecordingChannels;
/// The wave format's code for IEEE floats.
constexpr std::uint16_t kFloatFormat = 3;

// Bytes go out in the machine's own order, which has to be little-endian, as the wave format asks.
template <class Word>
void Put(std::ostream& out, Word value) {
  out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

SoundRecording::SoundRecording(const std::filesystem::path& file) : file_(file, std::ios::binary) {
  if (!file_) throw std::runtime_error("cannot write " + file.string());
  WriteHeader();
  // The mixer now holds `this`, so the object must stay where it is until the destructor takes the
  // callback back.
  Mixer::closingSound = [this](std::span<const float> samples) { Write(samples); };
}

SoundRecording::~SoundRecording() {
  Mixer::closingSound = nullptr;
  file_.seekp(0);
  WriteHeader();
}

void SoundRecording::TakeFrame() { Write(Mixer::Record(Mixer::kRecordingRate / Time::kFramesPerSecond)); }

void SoundRecording::Write(std::span<const float> samples) {
  file_.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(samples.size_bytes()));
  // Counts single floats, not stereo pairs, so the data size is this times four bytes.
  samples_ += samples.size();
}

void SoundRecording::WriteHeader() {
  const auto data = static_cast<std::uint32_t>(samples_ * kBytesASample);
  file_.write("RIFF", 4);
  // The size leaves out the 8 bytes read so far: 4 for "WAVE", 24 for the format chunk and 8 for
  // the data chunk's head make 36. Two samples give 36 + 8 = 44.
  Put<std::uint32_t>(file_, 36 + data);
  file_.write("WAVEfmt ", 8);
  Put<std::uint32_t>(file_, 16);
  Put(file_, kFloatFormat);
  Put<std::uint16_t>(file_, Mixer::kRecordingChannels);
  Put<std::uint32_t>(file_, Mixer::kRecordingRate);
  Put<std::uint32_t>(file_, Mixer::kRecordingRate * kBytesAFrame);
  Put<std::uint16_t>(file_, kBytesAFrame);
  Put<std::uint16_t>(file_, 8 * kBytesASample);
  file_.write("data", 4);
  Put(file_, data);
}

}  // namespace fb::playtest
