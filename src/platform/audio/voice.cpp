/*
 * Plays one sound at a time on an OpenAL source, either from a whole buffer or streamed through a
 * ring of small ones. Play and Stream first halt what was there, and Update then follows the
 * origin's volume and pitch, moves a fade on and refills the stream. A voice that fades or plays
 * out lets go of its source and goes on with the values it held at that moment.
 */
#include "platform/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <limits>

namespace fb {
namespace {

/// The camera stands about ten units from the fight; sounds are at full strength up to there.
constexpr float kFullUpTo = 12, kSilentFrom = 24;
constexpr std::size_t kChunkFrames = 8192;
/// Seconds that a voice is kept after its fade has reached silence. The device ramps a change of volume over
/// its next mixing step, which lasts up to about 25 ms and may lie a step ahead; stopped sooner, the voice
/// would still be cut.
constexpr double kFadeKept = 0.06;

int Ask(unsigned voice, ALenum what) {
  ALint answer = 0;
  alGetSourcei(voice, what, &answer);
  return answer;
}

float Nearness(const Vec3& position) {
  if (!AudioListener::current) return 1;
  const float distance = Distance(position, AudioListener::current->Object().Position());
  // At a distance of 18 this gives (24 - 18) / 12, or half strength.
  return Clamp01((kSilentFrom - distance) / (kSilentFrom - kFullUpTo));
}

}  // namespace

SoundBuffer::SoundBuffer() { alGenBuffers(1, &name_); }
SoundBuffer::~SoundBuffer() { alDeleteBuffers(1, &name_); }

void SoundBuffer::Fill(const AudioClip& clip, std::span<const float> samples) {
  alBufferData(name_, clip.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
               samples.data(), static_cast<ALsizei>(samples.size_bytes()), clip.SampleRate());
}

Voice::Voice() { alGenSources(1, &name_); }
Voice::~Voice() { alDeleteSources(1, &name_); }

bool Voice::IsSounding() const { return Ask(name_, AL_SOURCE_STATE) == AL_PLAYING; }

void Voice::Play(const SoundBuffer& whole, const Origin& origin) {
  Halt();
  origin_ = origin;
  alSourcei(name_, AL_BUFFER, static_cast<ALint>(whole.Name()));
  FollowOrigin();
  alSourcePlay(name_);
}

void Voice::Stream(const Asset<AudioClip>& clip, const Origin& origin) {
  Halt();
  origin_ = origin;
  streamed_ = clip;
  stream_.emplace(clip->Encoded());
  // Halt has cleared the fade, so the time passed here is not read.
  Update(0);
}

void Voice::FadeOut(double now, double seconds) {
  if (!IsBusy()) return Halt();
  // A fade that ends sooner wins; a later call can shorten it but not draw it out.
  if (fade_ && fade_->until <= now + seconds) return;
  // Taken before fadeLeft_ goes back to 1: a voice at gain 0.8 and halfway through a fade starts
  // the new one from 0.4, without a jump.
  LeaveSource(Gain());
  fade_ = Fade{now, now + seconds};
  fadeLeft_ = 1;
  Update(now);
}

void Voice::PlayOut() {
  if (IsBusy() && !IsFading()) LeaveSource(Gain());
}

double Voice::SecondsLeft() const {
  // The buffers of a stream hold only its next chunks, so they cannot tell when it ends.
  if (Loops() || stream_) return std::numeric_limits<double>::infinity();
  const auto buffer = static_cast<ALuint>(Ask(name_, AL_BUFFER));
  const auto fact = [&](ALenum what) {
    ALint answer = 0;
    alGetBufferi(buffer, what, &answer);
    return static_cast<double>(answer);
  };
  // Stereo floats take 2 * 32 / 8 = 8 bytes a frame, so 705600 bytes are 88200 frames. At 44100
  // that is 2 seconds; with 0.5 played and a pitch of 1.5, 1 second is left.
  const double frames = fact(AL_SIZE) / std::max(1.0, fact(AL_CHANNELS) * fact(AL_BITS) / 8);
  ALfloat played = 0, pitch = 1;
  alGetSourcef(name_, AL_SEC_OFFSET, &played);
  alGetSourcef(name_, AL_PITCH, &pitch);
  return (frames / std::max(1.0, fact(AL_FREQUENCY)) - played) / pitch;
}

void Voice::Update(double now) {
  if (fade_) FollowFade(now);
  if (!IsBusy()) return;
  FollowOrigin();
  if (stream_) KeepStreaming();
}

void Voice::FollowFade(double now) {
  const double left = fade_->until - now;
  // A fade over 0 seconds has nothing left at once, which also avoids dividing by its length.
  fadeLeft_ = left > 0 ? Clamp01(static_cast<float>(left / (fade_->until - fade_->from))) : 0;
  if (-left >= kFadeKept) Halt();
}

void Voice::LeaveSource(float gain) {
  held_ = Held{gain, Pitch(), Loops()};
  // With no source in its origin, the voice is no longer found by the mixer's calls for that
  // source.
  origin_ = {};
}

void Voice::Halt() {
  alSourceStop(name_);
  // Detaches the buffers, queued ones too, as OpenAL refuses to refill a buffer in use. The source
  // must be stopped first.
  alSourcei(name_, AL_BUFFER, 0);
  stream_.reset();
  streamed_.reset();
  origin_ = {};
  held_.reset();
  fade_.reset();
  fadeLeft_ = 1;
}

bool Voice::Loops() const {
  if (held_) return held_->loops;
  return origin_.isMain && origin_.source && origin_.source->loop;
}

float Voice::Pitch() const {
  if (held_) return held_->pitch;
  // OpenAL takes only a pitch above 0, and SecondsLeft divides by it.
  return origin_.source ? std::max(origin_.source->pitch, 0.01f) : 1;
}

float Voice::Gain() const {
  if (held_) return held_->gain * fadeLeft_;
  const AudioSource* source = origin_.source.Get();
  if (!source) return AudioListener::volume * Nearness(origin_.position);
  return AudioListener::volume * source->volume * (source->music ? AudioListener::musicVolume : 1) *
         (source->positional ? Nearness(source->Object().Position()) : 1);
}

void Voice::FollowOrigin() const {
  alSourcef(name_, AL_GAIN, std::max(0.0f, Gain()));
  alSourcef(name_, AL_PITCH, Pitch());
  // A stream loops in Decode instead; looping the source would repeat the queued chunks.
  alSourcei(name_, AL_LOOPING, Loops() && !stream_);
}

void Voice::KeepStreaming() {
  std::array<float, 2 * kChunkFrames> samples;
  std::array<ALuint, std::tuple_size_v<decltype(chunks_)>> played;
  if (const int count = Ask(name_, AL_BUFFERS_PROCESSED)) alSourceUnqueueBuffers(name_, count, played.data());
  while (Ask(name_, AL_BUFFERS_QUEUED) < std::ssize(chunks_)) {
    const auto decoded =
        stream_->Decode(std::span(samples).first(kChunkFrames * streamed_->Channels()), Loops());
    if (decoded.empty()) break;
    // Chunks are queued and played in turn, so while the queue is not full the next one in the
    // ring is free.
    SoundBuffer& chunk = chunks_[nextChunk_++ % chunks_.size()];
    chunk.Fill(*streamed_, decoded);
    const ALuint name = chunk.Name();
    alSourceQueueBuffers(name_, 1, &name);
  }
  // Reached when the file has ended and its last chunk has been played.
  if (Ask(name_, AL_BUFFERS_QUEUED) == 0) return Halt();
  // At the start, and after a frame so long that it has run dry.
  if (!IsSounding()) alSourcePlay(name_);
}

}  // namespace fb
