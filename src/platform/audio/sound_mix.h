#pragma once

#include "platform/scene/component.h"

namespace fb {

/// The level of the whole mix, under the player's volume: one for the run, on a persistent object. A later
/// copy goes at once.
class SoundMix : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void WhenEnabled() override;
  /// The mix goes back to full gain.
  void WhenDisabled() override;

  /// 0 to 1, on every voice. The loud sounds of a fight over its music add up to a few dB over full scale;
  /// this leaves them that headroom. Too high and pile-ups lean on the limiter, too low and the game is
  /// faint.
  float gain = 1;

 private:
  static inline Ref<SoundMix> instance_;
};

}  // namespace fb
