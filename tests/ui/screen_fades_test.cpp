#include <algorithm>
#include <span>

#include "app/first_scene.h"
#include "game/camera/camera_behaviour.h"
#include "game/fade_camera.h"
#include "game/zones/game_zone_dojo.h"
#include "platform/render/camera.h"
#include "platform/widgets/canvas.h"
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

/// Where the joystick stands, and whether it is drawn at all.
struct JoystickLook {
  /// Lower left corners, in pixels.
  Vec2 base, hat;
  bool hidden;
  bool operator==(const JoystickLook&) const = default;

  static JoystickLook Now() {
    const GuiControls& joystick = GuiManager::Instance->GuiControls;
    const bool drawn = CameraBehaviour::Instance->m_CameraUI->IsEnabled() && !joystick.SpriteBase->hidden();
    return {CornerOf(*joystick.SpriteBase), CornerOf(*joystick.SpriteHat), !drawn};
  }
  bool IsFinished() const { return !hidden && IsJoystickHome(base, hat); }
};

/// How much of each widget shows; two frames that look alike compare equal.
struct WidgetsLook {
  std::vector<float> shown;
  bool operator==(const WidgetsLook&) const = default;

  static WidgetsLook Now() {
    WidgetsLook look;
    for (const std::string_view name : kHud) look.shown.push_back(ShownAlpha(InlineContent::Find(name)));
    return look;
  }
  /// Every control of play in place and whole.
  bool IsFinished() const {
    return std::ranges::all_of(shown, [](float alpha) { return alpha == 1; }) &&
           std::ranges::all_of(
               kControls, [](std::string_view name) { return Presses::CanReach(InlineContent::Find(name)); });
  }
};

struct HudLook {
  WidgetsLook widgets;
  JoystickLook joystick;
  bool operator==(const HudLook&) const = default;

  static HudLook Now() { return {WidgetsLook::Now(), JoystickLook::Now()}; }
  bool IsFinished() const { return widgets.IsFinished() && joystick.IsFinished(); }
};

/// The overlay's camera, which the widgets of play lie under and the veils over.
const Camera& Overlay() { return *CameraBehaviour::Instance->m_CameraUI; }

/// The overlay's camera comes among the canvases: over the world's and those of a lower order.
bool UnderTheOverlay(const SceneObject& widget) {
  for (const SceneObject* object = &widget; object; object = object->Parent()) {
    if (const Ref<Canvas> canvas = object->Get<Canvas>())
      return canvas->world || canvas->order < Overlay().overCanvasesBelow;
  }
  return false;
}

/// How much the veils and the overlay's fade hide of the world, of the widgets of play over it and of the
/// joystick, and how much the fade hides behind the joystick.
struct Covering {
  float world = 0, widgets = 0, joystick = 0, behindTheJoystick = 0;

  /// A widget lies over another when the canvases paint it later.
  static bool LiesOverTheWidgets(const SceneObject& veil) {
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
  static bool OverlayLiesOverTheWidgets() {
    return std::ranges::all_of(
        kHud, [](std::string_view name) { return UnderTheOverlay(InlineContent::Find(name)); });
  }
  void Add(float alpha, bool overTheWidgets, bool overTheJoystick) {
    world = std::max(world, alpha);
    if (overTheWidgets) widgets = std::max(widgets, alpha);
    if (overTheJoystick) joystick = std::max(joystick, alpha);
  }

  static Covering Now() {
    Covering covering;
    for (const Ref<ScreenFade>& fade : World::FindAll<ScreenFade>()) {
      const SceneObject& veil = fade->m_fadeImage->Object();
      if (!veil.IsActive()) continue;
      covering.Add(fade->m_fadeImage->color.a, LiesOverTheWidgets(veil), !UnderTheOverlay(veil));
    }
    const GuiManager& overlay = *GuiManager::Instance;
    if (!Overlay().IsEnabled() || overlay.Covering() == 0) return covering;
    const bool overTheJoystick = DepthOf(*overlay.Fade) < DepthOf(*overlay.GuiControls.SpriteBase);
    covering.Add(overlay.Covering(), OverlayLiesOverTheWidgets(), overTheJoystick);
    if (!overTheJoystick) covering.behindTheJoystick = overlay.Covering();
    return covering;
  }
};

/// The moments between play, frame by frame.
class ScreenFades : public LevelTest {
 protected:
  /// Runs frames until `over`, or the level is left. Each frame either lies under a veil that hides most of
  /// it or shows the screen of play as it was at the start or finished; no veil lies under the controls but
  /// the overlay's fade under its joystick, and the veil moves without a jump, down over the screen and then,
  /// if at all, up once. Returns the last cover.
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
      EXPECT_NEAR(now.widgets, now.world, 1e-4f) << "a veil lies under the widgets";
      EXPECT_NEAR(std::max(now.joystick, now.behindTheJoystick), now.world, 1e-4f)
          << "a veil lies under the joystick";
      const HudLook look = HudLook::Now();
      EXPECT_TRUE(now.widgets >= kMostlyHidden || look.widgets == before.widgets ||
                  look.widgets.IsFinished());
      // The overlay draws its joystick in front of its own fade, so over that fade it may stand or slide back
      // in; a veil hides it.
      EXPECT_TRUE(now.joystick >= kMostlyHidden || now.behindTheJoystick >= kMostlyHidden ||
                  look.joystick == before.joystick || look.joystick.IsFinished());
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

/// The mean brightness of a picture, 0 to 255.
float MeanLuma(const Texture& picture) {
  const std::span<const std::uint8_t> pixels = picture.Pixels();
  double sum = 0;
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
    sum += 0.2126 * pixels[i] + 0.7152 * pixels[i + 1] + 0.0722 * pixels[i + 2];
  return static_cast<float>(sum / static_cast<double>(pixels.size() / 4));
}

// From the death popup to black the picture only darkens: the popup and its shade may not lift off the world
// before the fade has taken their place. The world under them still moves a little, by a tenth of a step at
// most; a shade that went before the fade had come brightened it by five a frame.
TEST_F(ScreenFades, TryAgainOnlyDarkensThePictureUntilItIsBlack) {
  constexpr float kStirOfTheWorld = 0.5f;
  for (const IVec2 screen : {IVec2(1280, 720), IVec2(1600, 720), IVec2(1024, 768)}) {
    SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
    options.device.screenSize = screen;
    StartLevel("level01");
    Game::Instance->Save_Save();
    Hero().ReceiveEnviromentDamage(1e6f, kZero);
    ASSERT_TRUE(RunUntil([] { return Presses::CanReach(Find("Replay")); }));
    RunSeconds(0.5f);
    const float deathScreen = MeanLuma(*RunningEngine().Screenshot());
    float last = deathScreen;
    FingerDown(MiddleOf("Replay"));
    FingerUp(MiddleOf("Replay"));
    // Up to the first frame that is black.
    for (int frame = 1; frame <= 90; ++frame, RunFrames()) {
      const float luma = MeanLuma(*RunningEngine().Screenshot());
      EXPECT_LE(luma, last + kStirOfTheWorld) << "frame " << frame << " after the tap";
      EXPECT_LE(luma, deathScreen + 2 * kStirOfTheWorld) << "frame " << frame << " after the tap";
      last = luma;
      if (GuiManager::Instance->currentAlpha == 1) break;
    }
    EXPECT_EQ(GuiManager::Instance->currentAlpha, 1);
  }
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
