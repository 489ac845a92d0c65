#pragma once

#include "ai/agent.h"
#include "characters/player/component_player.h"
#include "game/progression/progression_types.h"
#include "support/touch.h"

namespace fb::test {

/// The real player at the origin of a flat yard, facing +Z, with the whole screen of play and real enemies.
class FightTest : public TouchTest {
 protected:
  void SetUp() override { StartFight(); }

  /// Starts afresh, and returns once the player has been placed. `changes` is merged over
  /// tests/fixtures/fight.yaml. The player neither avoids blows nor strikes critically.
  void StartFight(TypePlayer type = TypePlayer::Samurai, std::string_view changes = {});

  /// Facing the player, as a spawner brings one out; also in one of the game's levels.
  Agent& Spawn(E_EnemyType type, const Vec3& position);
  /// One with plenty of health that does nothing but react to hits.
  Agent& SpawnDummy(const Vec3& position, E_EnemyType type = E_EnemyType::Peasant_Normal);

  static ComponentPlayer& Controller() { return *Player::Instance; }
  static Agent& Hero() { return Controller().Agent(); }
  static bool IsPlaying(const Agent& agent, std::string_view clip);
  static bool IsHurt(const Agent& agent) { return agent.BlackBoard.Health() < agent.BlackBoard.MaxHealth; }

  /// Holds the joystick all the way over; up the screen is +Z.
  void PushJoystick(const Vec2& direction);
  void ReleaseJoystick() { FingerUp(Controller().Controls.Joystick.Center); }
  /// Runs until the player stands ready with its weapon drawn.
  void DrawWeapon();
};

}  // namespace fb::test
