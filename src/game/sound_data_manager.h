#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace fb {

class AudioClip;

/// The level's music and the clips that its objects share.
class SoundDataManager : public Component {
 public:
  static inline Ref<SoundDataManager> Instance;

  void Describe(Description& d) override;
  void WhenCreated() override { Instance = this; }
  void WhenStarted() override;

  /// A random button click; null when there are none.
  Asset<AudioClip> ControlSound() const;
  bool IsSwitchingMusic() const { return true; }

  std::vector<Asset<AudioClip>> ControlSounds;
  Asset<AudioClip> KnockDownSound;
  Asset<AudioClip> FatalitySound;
  Asset<AudioClip> KatanaOnSound;
  Asset<AudioClip> KatanaOffSound;
  Asset<AudioClip> ShopBuyHealth;
  Asset<AudioClip> ShopBuySword;
  Asset<AudioClip> ShopBuyCombo;
  std::string ActionFilename = "action1";
  float ActionMusicFadeOutTime = 0.4f;
  float ActionMusicFadeInTime = 0.4f;
  float ActionMusicVolume = 0.3f;
  std::string CalmFilename = "ambi_quiet1";
  float CalmMusicFadeOutTime = 0.4f;
  float CalmMusicFadeInTime = 0.4f;
  float CalmMusicVolume = 0.3f;
  Asset<AudioClip> ActionMusic;
  Asset<AudioClip> CalmMusic;
};

/// A volume that changes the music when the player walks in.
class TriggerMusic : public Component {
 public:
  void Describe(Description& d) override;
  void WhenTriggerEntered(Collider& other) override;

  void Disable() { Object().SetActive(false); }

  Asset<AudioClip> Music;
  float FadeOutTime = 0.4f;
  float FadeInTime = 0.4f;
  float Volume = 1;
};

}  // namespace fb
