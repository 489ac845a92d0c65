#include "game/walkthrough/audio_manger.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/persistent.h"

namespace fb {

void AudioManger::Describe(Description& d) {
  d.Field("m_AudioSource", m_AudioSource);
  d.Field("m_click", m_click);
  d.Field("m_UpdagradeDone", m_UpdagradeDone);
  d.Field("m_UpgradeFalie", m_UpgradeFalie);
}

void AudioManger::WhenCreated() { ClaimForRun(m_instance, *this); }

void AudioManger::PlayShootAudio(const Asset<AudioClip>& clip) { m_AudioSource->PlayOneShot(clip); }

}  // namespace fb
