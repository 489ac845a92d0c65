/*
 * Fills in missing settings, then applies the saved options, so the defaults already count on a
 * first run.
 */
#include "game/progression/manager_player_pref.h"

#include "platform/audio/audio_source.h"
#include "platform/render/texture.h"
#include "platform/storage/settings.h"
#include "platform/widgets/localization.h"

namespace fb {

// The range ends at Assasin, which keeps None out of the table lookups.
TypePlayer ManagerPlayerPref::ChosenClass() {
  return Settings::GetEnum(CurrentCharacter, TypePlayer::Samurai, TypePlayer::Assasin);
}

void ManagerPlayerPref::ApplySavedOptions() {
  // Any stored value other than 1 mutes.
  AudioListener::volume = Settings::GetInt(Sound, 1) == 1 ? 1 : 0;
  AudioListener::musicVolume = Settings::GetInt(Music, 1) == 1 ? 1 : 0;
  Texture::SetQualityLimit(Settings::GetIntInRange(Graphics, 0, 2, 1));
  // Languages gets no first-run value, so the current language stands until one is saved.
  if (Settings::Has(Languages)) Localization::SetCurrentLanguage(Settings::GetString(Languages));
}

void ManagerPlayerPref::WhenCreated() {
  constexpr std::pair<const char*, int> kFirstRun[] = {
      {BestRoundArena, 1}, {Tutorial, 0}, {CurrentCharacter, 0}, {Gold, 2000}, {Gems, 0},
      {Sound, 1},          {Music, 1},    {Graphics, 1}};
  for (const auto& [key, value] : kFirstRun) {
    if (!Settings::Has(key)) Settings::SetInt(key, value);
  }
  ApplySavedOptions();
}

}  // namespace fb
