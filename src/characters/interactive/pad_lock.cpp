/*
 * Raises and drops a barrier, with State as the switch that Lock and Unlock flip. Unlock only
 * starts Hide, which plays the closing clip and sound over time and ends in Vanish, so State
 * already reads E_OFF while the barrier is still to be seen.
 */
#include "characters/interactive/pad_lock.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/content_check.h"

namespace fb {

void PadLock::Describe(Description& d) {
  d.Field("Collision", Collision);
  d.Field("AnimON", AnimON);
  d.Field("AnimOFF", AnimOFF);
  d.Field("AnimLoop", AnimLoop);
  d.Field("SoundOn", SoundOn);
  d.Field("SoundOff", SoundOff);
  d.Field("HideWhenUnlock", HideWhenUnlock);
  d.Method("CollisionOff", this, &PadLock::CollisionOff);
}

void PadLock::Check(ContentCheck& check) const {
  const Animator& animator = *Object().Get<Animator>();
  for (const std::string& clip : {AnimON, AnimOFF, AnimLoop}) {
    if (!clip.empty()) animator.CheckClip(check, clip);
  }
}

void PadLock::WhenCreated() {
  Animation = Object().Get<Animator>();
  AudioSource = Object().Get<fb::AudioSource>();
  if (State == E_State::E_OFF) Reset();
}

void PadLock::WhenEnabled() {
  // A parent may switch the object on with its children; an unlocked barrier must go away again.
  if (State == E_State::E_OFF) Vanish();
}

void PadLock::Reset() {
  State = E_State::E_OFF;
  if (Animation) Animation->Stop();
  if (HideWhenUnlock) Object().SetActive(false);
  CollisionOff();
}

void PadLock::Lock() {
  if (std::exchange(State, E_State::E_ON) == E_State::E_ON) return;
  // Hide may still be running from the last Unlock, and its end would drop the barrier just
  // raised.
  StopAllSequences();
  CancelCalls("CollisionOff");
  // State is E_ON by now, so WhenEnabled leaves the object showing.
  Object().SetActiveWithChildren(true);
  if (Collision) Collision->SetActive(true);
  if (!AnimON.empty()) Animation->Play(AnimON);
  if (!AnimLoop.empty()) Animation->Queue(AnimLoop);
}

void PadLock::Unlock() {
  if (std::exchange(State, E_State::E_OFF) == E_State::E_ON) Run(Hide());
}

Sequence PadLock::Hide() {
  co_await Seconds(0.3f);
  Animation->Stop();
  const float clipLength = AnimOFF.empty() ? 0 : Animation->Play(AnimOFF).Length();
  const float soundLength = SoundOff ? SoundOff->Length() : 0;
  if (SoundOff) AudioSource->PlayOneShot(SoundOff);
  // The way opens when the clip ends, even if the sound goes on: with a 1 s clip and a 2.5 s
  // sound, collision goes at 1 s and the object at 2.5 s. For a longer clip, Vanish does both.
  if (soundLength >= clipLength) CallLater("CollisionOff", clipLength);
  co_await Seconds(std::max(soundLength, clipLength));
  Vanish();
}

void PadLock::Vanish() {
  if (HideWhenUnlock) Object().SetActiveWithChildren(false);
  CollisionOff();
}

void PadLock::CollisionOff() {
  if (Collision) Collision->SetActive(false);
}

}  // namespace fb
