#include "platform/audio/mixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "platform/audio/voice.h"

namespace fb {
namespace {

/// Seconds. Shorter clips are decoded once and kept; decoding a whole piece of music would stall a frame.
constexpr float kStreamedFrom = 5;
/// The device's limiter holds the mix under full scale where sounds pile up past the master gain's headroom.
/// Without it a float mix goes over 1 and a device's integer samples are cut flat: a harsh crackle.
constexpr ALCint kDeviceAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
constexpr ALCint kRecordingAttributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,           ALC_FREQUENCY, Mixer::kRecordingRate,
                                           ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,      0};

/// The context is null where there is no sound device.
struct SoundDevice {
  explicit SoundDevice(Mixer::Outlet outlet) {
    const bool records = outlet == Mixer::Outlet::Memory;
    device = records ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, records ? kRecordingAttributes : kDeviceAttributes);
    alcMakeContextCurrent(context);
  }

  ~SoundDevice() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

}  // namespace

struct Mixer::Output {
  explicit Output(std::unique_ptr<SoundDevice> opened) : device(std::move(opened)) {}

  const SoundBuffer& Decoded(const AudioClip& clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip.Name());
    if (!isNew) return entry->second;
    SoundFile file(clip.Encoded());
    std::vector<float> samples(file.Format().frames * clip.Channels());
    entry->second.Fill(clip, file.Decode(samples, false));
    return entry->second;
  }

  /// When all are busy, a source's own clip takes the place of a fading voice or else of a one-shot. Null
  /// when there is none to take.
  Voice* FreeVoice(bool isMain) {
    auto voice = std::ranges::find_if_not(voices, &Voice::IsBusy);
    if (voice == voices.end() && isMain) voice = std::ranges::find_if(voices, &Voice::IsFading);
    if (voice == voices.end() && isMain)
      voice = std::ranges::find_if(voices, [](const Voice& busy) { return !busy.From().isMain; });
    return voice == voices.end() ? nullptr : &*voice;
  }

  /// Seconds of sound mixed: what has been recorded, or the time that the device has played.
  double Now() const {
    if (recorded) return static_cast<double>(*recorded) / kRecordingRate;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count();
  }

  template <class Act>
  void ForVoicesOf(const AudioSource& source, Act act) {
    for (Voice& voice : voices) {
      if (voice.From().source == &source) act(voice);
    }
  }

  std::unique_ptr<SoundDevice> device;
  /// Samples; only when it mixes into memory.
  std::optional<long> recorded;
  std::chrono::steady_clock::time_point opened = std::chrono::steady_clock::now();
  std::map<std::string, SoundBuffer> buffers;
  std::array<Voice, 32> voices;
};

Mixer::Mixer(Outlet outlet) {
  AudioListener::volume = AudioListener::musicVolume = 1;
  auto device = outlet == Outlet::None ? nullptr : std::make_unique<SoundDevice>(outlet);
  if (device && device->context) owned_ = std::make_unique<Output>(std::move(device));
  if (owned_ && outlet == Outlet::Memory) owned_->recorded = 0;
  output_ = owned_.get();
}

Mixer::~Mixer() { output_ = nullptr; }

void Mixer::Start(const Asset<AudioClip>& clip, AudioSource* source, bool isMain, const Vec3& position) {
  Voice* voice = output_ ? output_->FreeVoice(isMain) : nullptr;
  if (!voice) return;
  const Voice::Origin origin{source, isMain, position};
  clip->Length() < kStreamedFrom ? voice->Play(output_->Decoded(*clip), origin) : voice->Stream(clip, origin);
}

void Mixer::Stop(const AudioSource& source, bool oneShotsToo) {
  if (!output_) return;
  const double now = output_->Now();
  output_->ForVoicesOf(source, [&](Voice& voice) {
    if (voice.From().isMain || oneShotsToo) voice.FadeOut(now);
  });
}

void Mixer::LetGo(const AudioSource& source) {
  if (!output_) return;
  const double now = output_->Now();
  output_->ForVoicesOf(source,
                       [&](Voice& voice) { voice.From().isMain ? voice.FadeOut(now) : voice.PlayOut(); });
}

void Mixer::SetMasterGain(float gain) { masterGain_ = gain; }

void Mixer::Update() {
  if (!output_) return;
  alListenerf(AL_GAIN, masterGain_);
  const double now = output_->Now();
  for (Voice& voice : output_->voices) voice.Update(now);
}

std::vector<float> Mixer::Record(int samples) {
  std::vector<float> mixed(samples);
  if (!output_ || !output_->recorded) return mixed;
  alcRenderSamplesSOFT(output_->device->device, mixed.data(), samples);
  *output_->recorded += samples;
  return mixed;
}

}  // namespace fb
