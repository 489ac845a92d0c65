#pragma once

#include <string>

#include "game/types.h"
#include "platform/scene/component.h"

namespace fb {

/// Marks where a character enters play, and the way it faces.
class SpawnPoint : public Component {
 public:
  void Describe(Description& d) override { d.Field("SpawnAnimation", SpawnAnimation); }
  void WhenStarted() override { SetEnabled(false); }

  /// Optional: the clip with which the character arrives.
  std::string SpawnAnimation;
};

/// Its kind and difficulty count only for a spawner without rounds.
class SpawnPointEnemy : public SpawnPoint {
 public:
  void Describe(Description& d) override {
    SpawnPoint::Describe(d);
    d.Field("EnemyType", EnemyType);
    d.Field("Difficulty", Difficulty);
  }

  E_EnemyType EnemyType = E_EnemyType::None;
  /// The lowest at which the point is used.
  E_GameDifficulty Difficulty = E_GameDifficulty::Normal;
};

class SpawnPointPlayer : public SpawnPoint {};

}  // namespace fb
