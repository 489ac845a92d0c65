#pragma once

#include "platform/scene/component.h"

namespace fb {

class AudioClip;

/// A volume that sends the player to another place behind a screen fade. Times are in seconds.
class Teleport : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenTriggerEntered(Collider& other) override;

  Ref<SceneObject> Destination;
  float TeleportDelay = 0;
  float FadeOUtTime = 1;
  float FadeInTime = 1;
  Asset<AudioClip> Sound;
};

}  // namespace fb
