/*
 * Loads the level's two pieces of music by file name, hands out button clicks and lets a volume
 * change the music through the mission. A TriggerMusic reaches the manager by its static Instance,
 * which is set on creation, so a manager must exist before the player enters a volume.
 */
#include "game/sound_data_manager.h"

#include "characters/player/component_player.h"
#include "game/mission.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"

namespace fb {

void SoundDataManager::Describe(Description& d) {
  d.Field("ControlSounds", ControlSounds);
  d.Field("KnockDownSound", KnockDownSound);
  d.Field("FatalitySound", FatalitySound);
  d.Field("KatanaOnSound", KatanaOnSound);
  d.Field("KatanaOffSound", KatanaOffSound);
  d.Field("ShopBuyHealth", ShopBuyHealth);
  d.Field("ShopBuySword", ShopBuySword);
  d.Field("ShopBuyCombo", ShopBuyCombo);
  d.Field("ActionFilename", ActionFilename);
  d.Field("ActionMusicFadeOutTime", ActionMusicFadeOutTime);
  d.Field("ActionMusicFadeInTime", ActionMusicFadeInTime);
  d.Field("ActionMusicVolume", ActionMusicVolume);
  d.Field("CalmFilename", CalmFilename);
  d.Field("CalmMusicFadeOutTime", CalmMusicFadeOutTime);
  d.Field("CalmMusicFadeInTime", CalmMusicFadeInTime);
  d.Field("CalmMusicVolume", CalmMusicVolume);
}

void SoundDataManager::WhenStarted() {
  // Both names must be final by now, since a name changed later does not load another clip.
  ActionMusic = Assets::Load<AudioClip>("Music/" + ActionFilename);
  CalmMusic = Assets::Load<AudioClip>("Music/" + CalmFilename);
}

Asset<AudioClip> SoundDataManager::ControlSound() const {
  return ControlSounds.empty() ? nullptr : Random::Pick(ControlSounds);
}

void TriggerMusic::Describe(Description& d) {
  d.Field("Music", Music);
  d.Field("FadeOutTime", FadeOutTime);
  d.Field("FadeInTime", FadeInTime);
  d.Field("Volume", Volume);
}

void TriggerMusic::WhenTriggerEntered(Collider& other) {
  // Nothing is remembered between entries, so each time the player walks in the same request goes
  // to the mission again.
  if (Player::Is(other) && SoundDataManager::Instance->IsSwitchingMusic())
    Mission::Instance->SetNewMusic(Music, Volume, FadeOutTime, FadeInTime);
}

}  // namespace fb
