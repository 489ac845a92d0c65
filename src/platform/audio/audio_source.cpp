/*
 * Sends starts and stops to the mixer and keeps its own count of what should be sounding. The play
 * and stop calls set that count, and Animate moves it on, starts a delayed clip and ends one that
 * has run its length. Nothing is read back from the mixer.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/mixer.h"

namespace fb {

void AudioSource::PlayAtPoint(const Asset<AudioClip>& clip, const Vec3& position) {
  if (clip) Mixer::Start(clip, nullptr, false, position);
}

void AudioSource::Describe(Description& d) {
  d.Field("clip", clip);
  d.Field("volume", volume);
  d.Field("pitch", pitch);
  d.Field("loop", loop);
  d.Field("autoPlay", autoPlay);
  d.Field("music", music);
  d.Field("positional", positional);
  d.Method("PlaySource", this, &AudioSource::Play);
}

void AudioSource::WhenEnabled() {
  if (autoPlay) Play();
}

void AudioSource::WhenDisabled() {
  if (!IsLeavingWithScene()) return Stop();
  Mixer::LetGo(*this);
  playing_ = false;
  oneShotsLeft_ = 0;
}

void AudioSource::PlayDelayed(float seconds) {
  Mixer::Stop(*this, false);
  playing_ = clip && IsLive();
  time_ = -seconds;
  if (playing_ && seconds <= 0) Mixer::Start(clip, this, true, kZero);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& shot) {
  if (!shot || !IsLive()) return;
  // Only the longest shot counts: a shot of 0.4 seconds over one with 1 second left keeps 1.
  oneShotsLeft_ = std::max(oneShotsLeft_, shot->Length());
  Mixer::Start(shot, this, false, kZero);
}

void AudioSource::FadeOut(float seconds) {
  Mixer::Stop(*this, true, seconds);
  playing_ = false;
  oneShotsLeft_ = 0;
}

void AudioSource::Animate() {
  const float seconds = Time::kUnscaledDelta * pitch;
  oneShotsLeft_ = std::max(0.0f, oneShotsLeft_ - seconds);
  playing_ = playing_ && clip;
  if (!playing_) return;
  // True only in the frame that crosses zero. Without a delay the time starts at 0, so the clip is
  // not started twice.
  if (time_ < 0 && time_ + seconds >= 0) Mixer::Start(clip, this, true, kZero);
  time_ += seconds;
  playing_ = loop || time_ < clip->Length();
}

}  // namespace fb
