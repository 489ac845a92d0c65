/*
 * Changes the music of a level by fades. A new clip waits until the old one is silent, then starts
 * at volume 0 and rises. All fades work on the one Music source, so SetNewMusic stops both named
 * sequences before it starts its own.
 */
#include "game/mission.h"
#include "game/sound_data_manager.h"
#include "platform/audio/audio_source.h"

namespace fb {

void Mission::SetNewMusic(Asset<AudioClip> clip, float volume, float fadeOutTime, float fadeIntime) {
  StopSequences("FadeOutInMusic");
  StopSequences("FadeOutMusic");
  Run(FadeOutInMusic(std::move(clip), volume, fadeOutTime, fadeIntime), "FadeOutInMusic");
}

void Mission::PlayCalmMusic() {
  const SoundDataManager& sounds = *SoundDataManager::Instance;
  SetNewMusic(sounds.CalmMusic, sounds.CalmMusicVolume, sounds.CalmMusicFadeOutTime,
              sounds.CalmMusicFadeInTime);
}

void Mission::PlayActionMusic() {
  const SoundDataManager& sounds = *SoundDataManager::Instance;
  SetNewMusic(sounds.ActionMusic, sounds.ActionMusicVolume, sounds.ActionMusicFadeOutTime,
              sounds.ActionMusicFadeInTime);
}

void Mission::FadeOutMusic(float time) { Run(Silence(time), "FadeOutMusic"); }

Sequence Mission::FadeOutInMusic(Asset<AudioClip> clip, float musicVolume, float fadeOutTime,
                                 float fadeIntime) {
  if (Music->IsPlaying()) {
    co_await Silence(fadeOutTime);
    co_await EndOfFrame();
  }
  if (!clip) co_return;
  Music->clip = clip;
  Music->music = true;
  Music->volume = 0;
  Music->Play();
  co_await SlideVolume(musicVolume, fadeIntime);
}

Sequence Mission::Silence(float time) {
  co_await SlideVolume(0, time);
  Music->Stop();
}

Sequence Mission::SlideVolume(float target, float time) {
  // Starts from the present volume, so a fade that takes over from another makes no jump. From 0.8
  // to 0 in 2 seconds, the volume is 0.6 after 0.5 seconds.
  const float start = Music->volume;
  for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
    Music->volume = Lerp(start, target, elapsed / time);
    co_await EndOfFrame();
  }
  // The loop ends just short of the target. With a time of 0 it does not run at all, which also
  // avoids the division, and the volume changes at once.
  Music->volume = target;
}

}  // namespace fb
