#pragma once

#include "game/game.h"
#include "game/mission.h"
#include "game/zones/game_zone_baze.h"
#include "support/fight_test.h"

namespace fb::test {

/// Plays the levels of tests/fixtures/levels.yaml with the real player, enemies and screen.
class SmallLevelTest : public FightTest {
 protected:
  void SetUp() override {
    Relaunch();
    LoadObjects("use: boot/persistent");
  }

  /// Runs until the player has been placed. `changes` is merged over the level.
  void StartLevel(std::string_view name, std::string_view changes = {}) {
    LoadObjects(fmt::format("use: ../tests/fixtures/levels#{}\n{}", name, changes));
    RunSeconds(0.3f);
  }

  static Game& TheGame() { return *Game::Instance; }
  static Mission& TheMission() { return *Mission::Instance; }
  static std::vector<Ref<Agent>>& Enemies() { return TheMission().CurrentGameZone->Enemies; }

  void PutHeroAt(std::string_view place) {
    Hero().Teleport(Find(place));
    RunFrames(3);
  }
  static void Kill(Agent& victim) { victim.ReceiveEnviromentDamage(1e6f, kZero); }
  /// Kills whoever comes.
  [[nodiscard]] bool FightUntil(const std::function<bool()>& condition, float limitSeconds = 30) {
    return RunUntil(
        [&] {
          for (const Ref<Agent>& enemy : Enemies()) {
            if (enemy->IsAlive()) Kill(*enemy);
          }
          return condition();
        },
        limitSeconds);
  }
};

}  // namespace fb::test
