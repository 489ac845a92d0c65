#pragma once

#include "support/fight_test.h"
#include "ui/overlay_test.h"

namespace fb::test {

/// The fight's yard under the screen of play that the kind of run has.
class HudTest : public FightTest {
 protected:
  void SetUp() override {}

  /// Starts afresh, and returns once the controls have come in.
  void StartLevel(E_GameType type = E_GameType::SinglePlayer) {
    Relaunch();
    LoadObjects("use: boot/persistent");
    Game::Instance->GameType = type;
    LoadObjects(type == E_GameType::Survival ? "use: ../tests/fixtures/fight\nHud: {use: hud/hud#arena}"
                                             : "use: ../tests/fixtures/fight");
    RunSeconds(2.5f);
  }

  static GuiManager& Gui() { return *GuiManager::Instance; }
};

}  // namespace fb::test
