#include "platform/audio/mixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

#include "platform/audio/voice.h"

namespace fb {
namespace {

/// Seconds. Shorter clips are decoded once and kept; decoding a whole piece of music would stall a frame.
constexpr float kStreamedFrom = 5;
/// The device's limiter holds the mix under full scale where sounds pile up past the master gain's headroom.
/// Without it a float mix goes over 1 and a device's integer samples are cut flat: a harsh crackle.
constexpr ALCint kDeviceAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
constexpr ALCint kRecordingAttributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,           ALC_FREQUENCY,   Mixer::kRecordingRate,
                                           ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};

using Clock = std::chrono::steady_clock;

/// How long closing waits at most for the fades to be played.
constexpr std::chrono::milliseconds kLongestFadeAway(300);
/// How often closing looks whether the device has played the fades.
constexpr std::chrono::milliseconds kFadeAwayStep(5);

/// Without a sound card the sound libraries tell why on the error stream, in many lines of their own, while
/// the device opens; the mixer says it in one. Nothing else writes there meanwhile.
class QuietErrors {
 public:
  QuietErrors() : kept_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0 && kept_ >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~QuietErrors() {
    std::fflush(stderr);
    if (kept_ < 0) return;
    dup2(kept_, STDERR_FILENO);
    close(kept_);
  }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  int kept_;
};

/// The context is null where there is no sound device.
struct SoundDevice {
  explicit SoundDevice(Mixer::Outlet outlet) {
    const bool records = outlet == Mixer::Outlet::Memory;
    const QuietErrors quiet;
    device = records ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, records ? kRecordingAttributes : kDeviceAttributes);
    alcMakeContextCurrent(context);
  }

  /// Seconds, of the device's clock (what it has mixed) or of its latency (what it has mixed and not played).
  double Ask(ALCenum what) const {
    ALCint64SOFT nanoseconds = 0;
    alcGetInteger64vSOFT(device, what, 1, &nanoseconds);
    return static_cast<double>(nanoseconds) * 1e-9;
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

  /// Seconds of sound that the device has mixed.
  double Now() const { return device->Ask(ALC_DEVICE_CLOCK_SOFT); }

  std::vector<float> Render(int frames) const {
    std::vector<float> mixed(static_cast<std::size_t>(frames) * kRecordingChannels);
    alcRenderSamplesSOFT(device->device, mixed.data(), frames);
    return mixed;
  }

  /// Fades every voice out, and waits until the device has played the fades: closed sooner, it cuts them.
  void FadeAway() {
    const double now = Now();
    for (Voice& voice : voices) voice.FadeOut(now);
    const auto giveUp = Clock::now() + kLongestFadeAway;
    while (std::ranges::any_of(voices, &Voice::IsBusy) && Clock::now() < giveUp) {
      MixAWhile();
      Update();
    }
    if (!records) std::this_thread::sleep_for(Unplayed());
  }

  /// Brings every voice up to the device's clock.
  void Update() {
    const double now = Now();
    for (Voice& voice : voices) voice.Update(now);
  }

  /// A device mixes by itself; into memory, only when asked.
  void MixAWhile() const {
    if (!records) return std::this_thread::sleep_for(kFadeAwayStep);
    const std::vector<float> mixed = Render(kRecordingRate / 100);
    if (closingSound) closingSound(mixed);
  }

  /// What the device has mixed and not yet played.
  std::chrono::duration<double> Unplayed() const {
    return std::min<std::chrono::duration<double>>(
        std::chrono::duration<double>(device->Ask(ALC_DEVICE_LATENCY_SOFT)), kLongestFadeAway);
  }

  template <class Act>
  void ForVoicesOf(const AudioSource& source, Act act) {
    for (Voice& voice : voices) {
      if (voice.From().source == &source) act(voice);
    }
  }

  std::unique_ptr<SoundDevice> device;
  /// It mixes into memory.
  bool records = false;
  std::map<std::string, SoundBuffer> buffers;
  std::array<Voice, 32> voices;
};

Mixer::Mixer(Outlet outlet) {
  AudioListener::volume = AudioListener::musicVolume = 1;
  auto device = outlet == Outlet::None ? nullptr : std::make_unique<SoundDevice>(outlet);
  if (device && device->context) owned_ = std::make_unique<Output>(std::move(device));
  if (owned_) owned_->records = outlet == Outlet::Memory;
  if (!owned_ && outlet == Outlet::Device) Log::Warning("no sound device: playing without sound");
  output_ = owned_.get();
}

Mixer::~Mixer() {
  if (owned_) owned_->FadeAway();
  output_ = nullptr;
}

void Mixer::Start(const Asset<AudioClip>& clip, AudioSource* source, bool isMain, const Vec3& position) {
  Voice* voice = output_ ? output_->FreeVoice(isMain) : nullptr;
  if (!voice) return;
  const Voice::Origin origin{source, isMain, position};
  clip->Length() < kStreamedFrom ? voice->Play(output_->Decoded(*clip), origin) : voice->Stream(clip, origin);
}

void Mixer::Stop(const AudioSource& source, bool oneShotsToo, float seconds) {
  if (!output_) return;
  const double now = output_->Now();
  output_->ForVoicesOf(source, [&](Voice& voice) {
    if (voice.From().isMain || oneShotsToo) voice.FadeOut(now, seconds);
  });
}

void Mixer::LetGo(const AudioSource& source) {
  if (!output_) return;
  const double now = output_->Now();
  output_->ForVoicesOf(source, [&](Voice& voice) {
    const bool endsSoon = !voice.From().isMain || voice.SecondsLeft() <= kSceneFade;
    endsSoon ? voice.PlayOut() : voice.FadeOut(now, kSceneFade);
  });
}

void Mixer::SetMasterGain(float gain) { masterGain_ = gain; }

void Mixer::Update() {
  if (!output_) return;
  alListenerf(AL_GAIN, masterGain_);
  output_->Update();
}

std::vector<float> Mixer::Record(int frames) {
  if (!output_ || !output_->records)
    return std::vector<float>(static_cast<std::size_t>(frames) * kRecordingChannels);
  return output_->Render(frames);
}

}  // namespace fb
