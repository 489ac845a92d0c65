#include <algorithm>

#include "ai/agent.h"
#include "app/first_scene.h"
#include "characters/player/component_player.h"
#include "game/fade_camera.h"
#include "game/progression/manager_player_pref.h"
#include "platform/math/number_text.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/settings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/menus/currencies.h"
#include "ui/overlay_test.h"
#include "ui/play/arena_ui.h"
#include "ui/play/ui_character_ingame.h"
#include "ui/play/ui_controll_character.h"
#include "ui/sprites/sprite_effects_manager.h"

namespace fb::test {
namespace {

/// Every control of play, from the corner buttons to the skills.
constexpr std::string_view kButtons[] = {"Attack", "Roll", "Skill1", "Skill2", "Skill3", "Pause"};

/// A level entered as a player enters it: from the menu, through the loading scene.
class LevelStart : public TouchTest {
 protected:
  void EnterFromTheMenu(const std::function<void(Game&)>& start, std::string_view level) {
    EnterSceneDirectly("Menu_Upgrade");
    RunSeconds(1);
    start(*Game::Instance);
    ASSERT_TRUE(RunUntil([&] { return Scenes::CurrentName() == level; }, 10));
  }

  /// The frames of the first three seconds, each of which is covered by a veil or shows the whole HUD; what
  /// covers the world only ever lifts. The fighter and the joystick arrive once: neither fades back once it
  /// has shown, and the ring that marks a finger on the joystick stays off.
  void ExpectOneFadeOverAFinishedHud() {
    float covering = 1, fighter = 0;
    bool joystickShown = false;
    for (int frame = 1; frame <= 3 * Time::kFramesPerSecond; ++frame) {
      RunFrames(1);
      SCOPED_TRACE(fmt::format("frame {}", frame));
      EXPECT_TRUE(UnderAVeil() || HudIsFinished());
      EXPECT_LE(WorldCovered(), covering);
      covering = WorldCovered();
      EXPECT_GE(FighterAlpha(), fighter);
      EXPECT_LE(ShadowAlpha(), FighterAlpha());
      fighter = FighterAlpha();
      EXPECT_TRUE(GuiManager::Instance->GuiControls.SpriteRing->hidden());
      EXPECT_TRUE(JoystickIsHome() || !joystickShown);
      joystickShown = joystickShown || JoystickIsHome();
    }
    EXPECT_EQ(covering, 0);
    EXPECT_EQ(fighter, 1);
    EXPECT_EQ(ShadowAlpha(), 1) << "the shadow is left fainter than the fighter";
  }

 private:
  static const MeshRenderer& FighterMesh() { return *Player::Instance->Agent().m_listMeshEnemy; }
  /// As drawn: a see-through material shows its colour's alpha.
  static float FighterAlpha() {
    const MeshRenderer& mesh = FighterMesh();
    if (mesh.materials.front()->blend == Material::Blend::opaque) return mesh.tint.a;
    return mesh.GetColor("_Color").a * mesh.tint.a;
  }
  static float ShadowAlpha() {
    const Ref<SpriteGameUI> shadow = SpriteEffectsManager::Instance->GetCurrentShadow(FighterMesh().Object());
    return !shadow || shadow->hidden() ? 0 : shadow->color.a;
  }

  static float VeilAlpha() {
    float alpha = 0;
    for (const Ref<ScreenFade>& veil : World::FindAll<ScreenFade>())
      alpha = std::max(alpha, veil->m_colorFade.a);
    return alpha;
  }
  /// A veil lies over the widgets and the sprites too.
  static bool UnderAVeil() { return VeilAlpha() >= 0.92f; }
  static float WorldCovered() { return std::max(VeilAlpha(), GuiManager::Instance->Covering()); }

  static bool JoystickIsHome() {
    const GuiControls& joystick = GuiManager::Instance->GuiControls;
    return !joystick.SpriteBase->hidden() &&
           IsJoystickHome(CornerOf(*joystick.SpriteBase), CornerOf(*joystick.SpriteHat));
  }

  static bool WidgetsAreFilledIn() {
    const Currencies& wallet = *World::FindFirst<Currencies>();
    const Ref<ArenaUI> arena = World::FindFirst<ArenaUI>();
    return World::FindFirst<UICharacterIngame>()->m_iconCharacter->sprite &&
           wallet.m_txtGold->text == NumberText(Settings::GetInt(ManagerPlayerPref::Gold)) &&
           wallet.m_txtGem->text == NumberText(Settings::GetInt(ManagerPlayerPref::Gems)) &&
           (!arena || !arena->m_txtRoundCurrent->text.empty());
  }

  static bool HudIsFinished() {
    const bool buttons = std::ranges::all_of(kButtons, [](std::string_view name) {
      const SceneObject& button = Find(name);
      return Presses::CanReach(button) && ShownAlpha(button) == 1;
    });
    return buttons && JoystickIsHome() && WidgetsAreFilledIn();
  }
};

TEST_F(LevelStart, AStoryLevelFadesInOnceUnderItsWholeHud) {
  EnterFromTheMenu([](Game& game) { game.StartChapterMode(0); }, "level01");
  ExpectOneFadeOverAFinishedHud();
}

TEST_F(LevelStart, AStoryLevelEnteredFromItsComicFadesInOnceUnderItsWholeHud) {
  EnterFromTheMenu([](Game& game) { game.StartNewGame(game.GameDifficulty); }, "level01");
  Scenes::Load("Comics02");
  ASSERT_TRUE(RunUntil([&] { return Scenes::CurrentName() == "level02"; }, 10));
  ExpectOneFadeOverAFinishedHud();
}

TEST_F(LevelStart, TheArenaLiftsItsFirstVeilOnceOntoItsWholeHud) {
  EnterFromTheMenu([](Game& game) { game.StartSurvivalMode(); }, "dojo");
  ExpectOneFadeOverAFinishedHud();
  EXPECT_EQ(World::FindFirst<ArenaUI>()->m_txtRoundCurrent->text, "Round 1");
}

TEST_F(LevelStart, ButtonsPressedBeforeThePlayerIsPlacedLeaveNoTrace) {
  EnterFromTheMenu([](Game& game) { game.StartChapterMode(0); }, "level01");
  Tap("Skill1");
  Tap("Attack");
  RunSeconds(3);
  const Agent& hero = Player::Instance->Agent();
  EXPECT_FALSE(hero.IsInvulnerable());
  EXPECT_EQ(hero.BlackBoard.Mana(), hero.BlackBoard.MaxMana);
  EXPECT_FALSE(UIControllCharacter::Instance()->m_WaitDoStatus);
}

}  // namespace
}  // namespace fb::test
