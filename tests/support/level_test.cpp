/*
 * Starts one of the game's levels and carries the player through its fights and deaths by
 * shortcuts.
 */
#include "support/level_test.h"

#include "app/first_scene.h"
#include "platform/widgets/presses.h"

namespace fb::test {

void LevelTest::StartLevel(const std::string& level, int zone) {
  Relaunch();
  EnterSceneDirectly(level);
  // Set before the first frame runs, so that the level starts at this checkpoint.
  Game::Instance->CurrentGameZone = zone;
  RunSeconds(3);
}

void LevelTest::PutHeroAt(std::string_view object, const Vec3& offset) {
  // The offset is in the object's own space and turns with it.
  Hero().Object().SetPosition(Find(object).TransformPoint(offset));
}

void LevelTest::WinFight(std::string_view fight) {
  PutHeroAt(fight);
  // Runs before each frame, so enemies that appear later are struck down as well.
  const auto won = [&] {
    for (const Ref<Agent>& enemy : Get<SpawnZone>(fight).EnemiesAlive) {
      if (enemy->IsAlive()) enemy->ReceiveEnviromentDamage(1e6f, kZero);
    }
    return Get<SpawnZone>(fight).State == SpawnZone::E_State::E_FINISHED;
  };
  ASSERT_TRUE(RunUntil(won, 120));
}

void LevelTest::DieAndTapReplay() {
  Hero().ReceiveEnviromentDamage(1e6f, kZero);
  // The popup takes time to come up, and a tap before the button can be reached would miss it.
  ASSERT_TRUE(RunUntil([] { return Presses::CanReach(Find("Replay")); }));
  RunSeconds(0.5f);
  Tap("Replay");
}

void LevelTest::DieAndReplay() {
  DieAndTapReplay();
  RunSeconds(4);
}

bool LevelTest::HasControl() {
  return Controller().Controls.Joystick.On && Presses::CanReach(Find("Attack"));
}

}  // namespace fb::test
