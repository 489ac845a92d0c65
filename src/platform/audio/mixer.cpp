#include "platform/audio/mixer.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <map>

namespace fb {
namespace {

/// The camera stands about ten units from the fight; sounds are at full strength up to there.
constexpr float kFullUpTo = 12, kSilentFrom = 24;

struct Voice {
  bool IsBusy() const {
    ALint state = 0;
    alGetSourcei(name, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }

  float Nearness() const {
    if (!AudioListener::current || (source && !source->positional)) return 1;
    const float distance = Distance(source ? source->Object().Position() : position,
                                    AudioListener::current->Object().Position());
    return Clamp01((kSilentFrom - distance) / (kSilentFrom - kFullUpTo));
  }

  void Update() const {
    const float volume = source ? source->volume * (source->music ? AudioListener::musicVolume : 1) : 1;
    alSourcef(name, AL_GAIN, volume * Nearness());
    alSourcef(name, AL_PITCH, source ? std::max(source->pitch, 0.01f) : 1);
    alSourcei(name, AL_LOOPING, isMain && source && source->loop);
  }

  ALuint name = 0;
  Ref<AudioSource> source;
  bool isMain = false;
  Vec3 position{};
};

}  // namespace

struct Mixer::Output {
  explicit Output(ALCdevice* opened) : device(opened), context(alcCreateContext(opened, nullptr)) {
    alcMakeContextCurrent(context);
    for (Voice& voice : voices) alGenSources(1, &voice.name);
  }

  ~Output() {
    for (Voice& voice : voices) alDeleteSources(1, &voice.name);
    for (const auto& entry : buffers) alDeleteBuffers(1, &entry.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  ALuint BufferOf(const AudioClip& clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip.Name(), 0);
    if (!isNew) return entry->second;
    const std::vector<std::int16_t> samples = clip.Decode();
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip.SampleRate());
    return entry->second;
  }

  ALCdevice* device;
  ALCcontext* context;
  std::array<Voice, 32> voices;
  std::map<std::string, ALuint> buffers;
};

Mixer::Mixer(bool wanted) {
  AudioListener::volume = AudioListener::musicVolume = 1;
  if (ALCdevice* device = wanted ? alcOpenDevice(nullptr) : nullptr)
    owned_ = std::make_unique<Output>(device);
  output_ = owned_.get();
}

Mixer::~Mixer() { output_ = nullptr; }

void Mixer::Start(const Asset<AudioClip>& clip, AudioSource* source, bool isMain, const Vec3& position) {
  if (!output_) return;
  const auto voice = std::ranges::find_if_not(output_->voices, &Voice::IsBusy);
  if (voice == output_->voices.end()) return;
  *voice = {voice->name, source, isMain, position};
  alSourcei(voice->name, AL_BUFFER, static_cast<ALint>(output_->BufferOf(*clip)));
  voice->Update();
  alSourcePlay(voice->name);
}

void Mixer::Stop(const AudioSource& source, bool oneShotsToo) {
  if (!output_) return;
  for (const Voice& voice : output_->voices) {
    if (voice.source == &source && (voice.isMain || oneShotsToo)) alSourceStop(voice.name);
  }
}

void Mixer::Update() {
  if (!output_) return;
  alListenerf(AL_GAIN, AudioListener::volume);
  for (const Voice& voice : output_->voices) {
    if (voice.source && voice.IsBusy()) voice.Update();
  }
}

}  // namespace fb
