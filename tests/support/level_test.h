#pragma once

#include "game/game.h"
#include "game/mission.h"
#include "game/zones/game_zone.h"
#include "game/zones/spawn_zone.h"
#include "support/fight_test.h"

namespace fb::test {

/// One of the game's own levels, started at a checkpoint.
class LevelTest : public FightTest {
 protected:
  void SetUp() override {}

  /// Returns when the player stands at that zone's start with its controls.
  void StartLevel(const std::string& level, int zone = 0);
  static void PutHeroAt(std::string_view object, const Vec3& offset = kZero);
  /// Walks into the fight, and strikes down all who come.
  void WinFight(std::string_view fight);
  /// Returns as the finger leaves the death popup's replay button.
  void DieAndTapReplay();
  void DieAndReplay();
  static bool HasControl();
};

}  // namespace fb::test
