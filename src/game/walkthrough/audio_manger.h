#pragma once

#include "platform/scene/component.h"

namespace fb {

class AudioClip;
class AudioSource;

/// Plays the menus' sounds. The first one lives for the whole run.
class AudioManger : public Component {
 public:
  static inline Ref<AudioManger> m_instance;
  static Ref<AudioManger> Instance() { return m_instance; }

  void Describe(Description& d) override;
  void WhenCreated() override;

  void PlayShootAudio(const Asset<AudioClip>& clip);
  void PlayClick() { PlayShootAudio(m_click); }

  Ref<AudioSource> m_AudioSource;
  Asset<AudioClip> m_click;
  Asset<AudioClip> m_UpdagradeDone;
  Asset<AudioClip> m_UpgradeFalie;
};

}  // namespace fb
