#include "playtest/sound_recording.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/audio/mixer.h"
#include "platform/scene/time.h"

namespace fb::playtest {
namespace {

constexpr std::uint32_t kBytesASample = 4;
/// The wave format's code for IEEE floats.
constexpr std::uint16_t kFloatFormat = 3;

template <class Word>
void Put(std::ostream& out, Word value) {
  out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

SoundRecording::SoundRecording(const std::filesystem::path& file) : file_(file, std::ios::binary) {
  if (!file_) throw std::runtime_error("cannot write " + file.string());
  WriteHeader();
}

SoundRecording::~SoundRecording() {
  file_.seekp(0);
  WriteHeader();
}

void SoundRecording::TakeFrame() {
  const auto samples = Mixer::Record(Mixer::kRecordingRate / Time::kFramesPerSecond);
  file_.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(samples.size() * kBytesASample));
  samples_ += samples.size();
}

void SoundRecording::WriteHeader() {
  const auto data = static_cast<std::uint32_t>(samples_ * kBytesASample);
  file_.write("RIFF", 4);
  Put<std::uint32_t>(file_, 36 + data);
  file_.write("WAVEfmt ", 8);
  Put<std::uint32_t>(file_, 16);
  Put(file_, kFloatFormat);
  Put<std::uint16_t>(file_, 1);
  Put<std::uint32_t>(file_, Mixer::kRecordingRate);
  Put<std::uint32_t>(file_, Mixer::kRecordingRate * kBytesASample);
  Put<std::uint16_t>(file_, kBytesASample);
  Put<std::uint16_t>(file_, 8 * kBytesASample);
  file_.write("data", 4);
  Put(file_, data);
}

}  // namespace fb::playtest
