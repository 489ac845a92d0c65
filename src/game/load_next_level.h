#pragma once

#include <string>

#include "platform/scene/component.h"

namespace fb {

/// Stops the player, ends the mission with success after `delay` seconds and goes on to the score screen.
Sequence LeaveLevel(std::string nextLevel, bool lastMission, float delay);

/// The volume through which the player leaves a level.
class LoadNextLevel : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenTriggerEntered(Collider& other) override;

  /// Where the score screen goes on to.
  std::string NextLevel;
  /// Leaving it ends the story, and with that its checkpoint.
  bool LastMission = false;
  float Delay = 1;
};

class ClearAndLoadNextLevel : public Component {
 public:
  void WhenStarted() override;
};

}  // namespace fb
