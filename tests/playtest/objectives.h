#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace fb::playtest {

struct Objective {
  Ref<SceneObject> object;
  Vec3 place{};
  /// Metres from the place at which it is reached.
  float reach = 0.4f;
  /// What to tap there; null when being there is enough.
  const char* button = nullptr;
};

/// What a player would walk to between fights, the most wanted first: a cask when hurt, a chest, the next
/// fight or the way out, and last whatever may open the way there.
std::vector<Objective> Objectives();

/// The healing casks of the zone, when the player has less than this share of its health.
std::vector<Objective> CasksBelow(float share);

}  // namespace fb::playtest
