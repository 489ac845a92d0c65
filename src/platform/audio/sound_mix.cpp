/*
 * Applies its gain to the mixer while it is enabled, and does so only for the instance that holds
 * the claim.
 */
#include "platform/audio/sound_mix.h"

#include "platform/audio/mixer.h"
#include "platform/scene/content_check.h"
#include "platform/scene/persistent.h"

namespace fb {

void SoundMix::Describe(Description& d) { d.Field("gain", gain); }

void SoundMix::Check(ContentCheck& check) const {
  check.Require(gain > 0 && gain <= 1, "gain must be over 0 and at most 1");
}

void SoundMix::WhenCreated() { ClaimForRun(instance_, *this); }

void SoundMix::WhenEnabled() {
  if (instance_ == this) Mixer::SetMasterGain(gain);
}

void SoundMix::WhenDisabled() {
  // Without this test, a copy that goes would reset the gain of the one that stays.
  if (instance_ == this) Mixer::SetMasterGain(1);
}

}  // namespace fb
