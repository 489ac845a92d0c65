/*
 * Plays an agent's sounds through its one audio source. Single clips go through SoundPlay, often
 * after OneOf has drawn one from a set. A looped clip runs as a sequence that takes over the
 * source's clip, volume and loop flag, and EndLoopSound gives them back their resting values.
 */
#include "ai/agent.h"
#include "game/sound_data_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"

namespace fb {

void Agent::DescribeSounds(Description& d) {
  d.Field("SpawnSounds", SpawnSounds);
  d.Field("PrepareAttackSounds", PrepareAttackSounds);
  d.Field("BerserkSounds", BerserkSounds);
  d.Field("StepSounds", StepSounds);
  d.Field("RollSounds", RollSounds);
  d.Field("SkillSounds", SkillSounds);
  d.Field("AttackMissSounds", AttackMissSounds);
  d.Field("AttackHitSounds", AttackHitSounds);
  d.Field("AttackBlockSounds", AttackBlockSounds);
  d.Field("DamgeSounds", DamgeSounds);
  d.Field("WeaponOn", WeaponOn);
  d.Field("WeaponOff", WeaponOff);
  d.Field("m_ClipEffectBoomb", m_ClipEffectBoomb);
}

// An empty set gives null, so that Pick is not asked to draw from nothing.
Asset<AudioClip> Agent::OneOf(const Sounds& sounds) {
  return sounds.empty() ? nullptr : Random::Pick(sounds);
}

void Agent::SoundPlay(const Asset<AudioClip>& clip) { Audio->PlayOneShot(clip); }

void Agent::PlayUnlessSkilled(const Sounds& sounds) {
  if (!m_Skilled) SoundPlay(OneOf(sounds));
}

void Agent::SoundPlayKnockdown() { SoundPlay(SoundDataManager::Instance->KnockDownSound); }

void Agent::SoundPlayWeaponOff() {
  SoundPlay(WeaponOff);
  Log::Info("Off weapon");
}

void Agent::PlaySoundSkill() {
  // A negative id turns into a huge unsigned number, so the one comparison below rejects it too.
  const auto index = static_cast<std::size_t>(m_IdSkill);
  if (index < SkillSounds.size()) SoundPlay(SkillSounds[index]);
}

void Agent::PlayLoopSound(Asset<AudioClip> clip, float delay, float time, float fadeInTime,
                          float fadeOutTime) {
  Run(_PlayLoopSound(std::move(clip), delay, time, fadeInTime, fadeOutTime));
}

Sequence Agent::_PlayLoopSound(Asset<AudioClip> clip, float delay, float time, float fadeInTime,
                               float fadeOutTime) {
  // Silence first, so that the fade starts from 0.
  Audio->volume = 0;
  Audio->loop = true;
  Audio->clip = clip;
  co_await EndOfFrame();
  co_await Seconds(delay);
  Audio->Play();
  co_await SlideVolume(1, fadeInTime);
  // The given time includes both fades: 5 seconds with fades of 1 and 2 leave 2 at full volume.
  co_await Seconds(time - fadeInTime - fadeOutTime);
  co_await SlideVolume(0, fadeOutTime);
  Audio->Stop();
  co_await NextFrame();
  EndLoopSound();
}

void Agent::EndLoopSound() {
  // The loop flag tells whether a looped sound is set up; without one the source is left alone.
  if (!Audio->loop) return;
  Audio->Stop();
  Audio->loop = false;
  Audio->volume = 1;
}

Sequence Agent::SlideVolume(float target, float seconds) {
  // The exact comparison ends because MoveTowards does not overshoot. A full slide over 0.5
  // seconds moves 0.04 in a frame of 0.02 seconds.
  while (Audio->volume != target) {
    Audio->volume = seconds > 0 ? MoveTowards(Audio->volume, target, Time::Delta() / seconds) : target;
    co_await NextFrame();
  }
}

}  // namespace fb
