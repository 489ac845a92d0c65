#include <algorithm>
#include <span>

#include "app/first_scene.h"
#include "game/fade_camera.h"
#include "game/zones/game_zone_dojo.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/group.h"
#include "platform/widgets/image.h"
#include "support/level_test.h"
#include "ui/overlay_test.h"

namespace fb::test {
namespace {

/// The widgets of the screen of play: the portrait, the wallet and then the controls.
constexpr std::string_view kHud[] = {"Portrait", "Wallet", "Attack", "Roll",
                                     "Skill1",   "Skill2", "Skill3", "Pause"};
constexpr auto kControls = std::span(kHud).subspan<2>();

/// Under a veil that lets a fifth through at most, the screen of play may be changing.
constexpr float kMostlyHidden = 0.8f;
/// A veil of a whole second moves by a sixtieth a frame, the arena's by 0.03: a larger step is a jump.
constexpr float kLargestStep = 0.05f;

float ShownAlpha(const SceneObject& widget) {
  float alpha = widget.IsActive() ? 1 : 0;
  for (const SceneObject* object = &widget; object; object = object->Parent()) {
    if (const Ref<Group> group = object->Get<Group>()) alpha *= group->alpha;
  }
  return alpha;
}

/// How much of each widget shows, and where the joystick stands; two frames that look alike compare equal.
struct HudLook {
  std::vector<float> shown;
  /// Lower left corners, in pixels.
  Vec2 base, hat;
  bool joystickHidden;
  bool operator==(const HudLook&) const = default;

  static HudLook Now() {
    HudLook look;
    for (const std::string_view name : kHud) look.shown.push_back(ShownAlpha(InlineContent::Find(name)));
    const GuiControls& joystick = GuiManager::Instance->GuiControls;
    look.base = Corner(ScreenRectOf(*joystick.SpriteBase));
    look.hat = Corner(ScreenRectOf(*joystick.SpriteHat));
    look.joystickHidden = joystick.SpriteBase->hidden();
    return look;
  }
  /// Every control of play in place and whole.
  bool IsFinished() const {
    return std::ranges::all_of(shown, [](float alpha) { return alpha == 1; }) &&
           std::ranges::all_of(
               kControls,
               [](std::string_view name) { return Presses::CanReach(InlineContent::Find(name)); }) &&
           !joystickHidden && base == Game::Instance->JoystickPositon() &&
           hat == Game::Instance->JoystickHatPositon();
  }
  static Vec2 Corner(const Rect& rect) { return {rect.x, rect.y}; }
};

/// How much the veils hide of the world, and of the screen of play over it.
struct Covering {
  float world = 0, hud = 0;

  /// A widget lies over another when the canvases paint it later; the sprites lie under every widget.
  static bool LiesOverTheHud(const SceneObject& veil) {
    const auto survey = Canvas::Survey();
    const auto indexOf = [&](const SceneObject& object) {
      return std::ranges::find(survey, &object, &Canvas::Entry::object) - survey.begin();
    };
    // What is not on a canvas now draws nothing to hide.
    return std::ranges::all_of(kHud, [&](std::string_view name) {
      const auto hud = indexOf(InlineContent::Find(name));
      return hud == std::ssize(survey) || hud < indexOf(veil);
    });
  }
  void Add(float alpha, bool overTheHud) {
    world = std::max(world, alpha);
    if (overTheHud) hud = std::max(hud, alpha);
  }

  static Covering Now() {
    Covering covering;
    for (const Ref<ScreenFade>& fade : World::FindAll<ScreenFade>()) {
      const SceneObject& veil = fade->m_fadeImage->Object();
      if (veil.IsActive()) covering.Add(fade->m_fadeImage->color.a, LiesOverTheHud(veil));
    }
    const GuiManager& overlay = *GuiManager::Instance;
    if (overlay.Veil && overlay.Veil->Object().IsActive())
      covering.Add(overlay.Covering(), LiesOverTheHud(overlay.Veil->Object()));
    if (!overlay.Fade->hidden()) covering.Add(overlay.currentAlpha, false);
    return covering;
  }
};

/// The moments between play, frame by frame.
class ScreenFades : public LevelTest {
 protected:
  /// Runs frames until `over`, or the level is left. Each frame either lies under a veil that hides most of
  /// it or shows the screen of play as it was at the start or finished; no veil lies under the controls, and
  /// the veil moves without a jump, down over the screen and then, if at all, up once. Returns the last
  /// cover.
  float WatchUntil(const std::function<bool()>& over, float limitSeconds) {
    const std::string level = Scenes::CurrentName();
    const HudLook before = HudLook::Now();
    float last = Covering::Now().world;
    bool lifting = false;
    for (int frame = 1; frame <= limitSeconds * Time::kFramesPerSecond && !over(); ++frame) {
      RunFrames();
      if (Scenes::CurrentName() != level) return last;
      SCOPED_TRACE(fmt::format("frame {}", frame));
      const Covering now = Covering::Now();
      EXPECT_NEAR(now.hud, now.world, 1e-4f) << "a veil lies under the controls";
      const HudLook look = HudLook::Now();
      EXPECT_TRUE(now.hud >= kMostlyHidden || look == before || look.IsFinished());
      EXPECT_LE(std::abs(now.world - last), kLargestStep);
      EXPECT_FALSE(lifting && now.world > last) << "the veil came down again after it had begun to lift";
      lifting = lifting || now.world < last;
      last = now.world;
      if (HasFailure()) break;
    }
    return last;
  }
};

TEST_F(ScreenFades, ALevelsEndTakesTheWholeScreenToBlackBeforeTheScoreScreen) {
  StartLevel("level01", 2);
  Find("Exit").SetActive(true);
  PutHeroAt("Exit");
  EXPECT_GE(WatchUntil([] { return false; }, 4), 0.99f);
  EXPECT_EQ(Scenes::CurrentName(), "ScoreScreen");

  // A portal's walk takes the controls away in the open; its fade then leads on.
  StartLevel("level02", 2);
  WinFight("Heights/Circle");
  ASSERT_TRUE(RunUntil([] { return Find("Veils/Fade").IsActive(); }, 20));
  EXPECT_GE(WatchUntil([] { return false; }, 5), 0.99f);
  EXPECT_EQ(Scenes::CurrentName(), "ScoreScreen");
}

TEST_F(ScreenFades, AReplayBringsTheControlsBackWithTheWorld) {
  StartLevel("level01");
  DieAndTapReplay();
  EXPECT_EQ(WatchUntil([] { return false; }, 5), 0);
  EXPECT_TRUE(HudLook::Now().IsFinished());
}

TEST_F(ScreenFades, TheArenasWaveChangeFallsAndRisesOnceAndLeavesTheControlsAsTheyWere) {
  Relaunch();
  EnterSceneDirectly("dojo");
  RunSeconds(10);
  const GameZoneDojo& dojo = *World::FindFirst<GameZoneDojo>();
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const Ref<Agent>& enemy : dojo.Enemies)
          if (enemy->IsAlive()) enemy->ReceiveEnviromentDamage(1e6f, kZero);
        return dojo.State == GameZoneDojo::E_State::E_ROUND_DONE;
      },
      60));
  RunSeconds(4.5f);
  const HudLook before = HudLook::Now();
  const SceneObject& veil = Find("WaveFade");
  ASSERT_FALSE(veil.IsActive());
  ASSERT_TRUE(RunUntil([&] { return veil.IsActive(); }, 1));
  EXPECT_EQ(WatchUntil([&] { return !veil.IsActive(); }, 3), 0);
  EXPECT_TRUE(HudLook::Now() == before);
}

}  // namespace
}  // namespace fb::test
