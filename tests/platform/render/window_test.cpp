/*
 * Feeds SDL events to an engine with a window and checks the touches and the exit request that
 * come of them, then the camera's mapping between world and screen. OpenWith picks the video
 * driver through the environment before it launches, and the destructor clears that choice so that
 * it does not reach later tests.
 */
#include "platform/render/window.h"

#include <SDL2/SDL.h>

#include "platform/render/camera.h"
#include "support/engine_test.h"

namespace fb::test {
namespace {

class WindowTest : public EngineTest {
 protected:
  ~WindowTest() override { unsetenv("SDL_VIDEODRIVER"); }

  void OpenWith(const char* driver) {
    setenv("SDL_VIDEODRIVER", driver, 1);
    options.display = DisplayMode::Window;
    Relaunch();
  }

  // The event only waits in SDL's queue until a frame runs and takes it.
  void Happen(SDL_Event event) {
    SDL_PushEvent(&event);
    RunFrames();
  }
};

TEST_F(WindowTest, TheMouseIsAFingerOnTheScreenWithinAResizedWindow) {
  OpenWith("offscreen");
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 640, 560);
  Happen({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED,
                     .x = 160,
                     .y = 110}});
  ASSERT_EQ(Input::Touches().size(), 1u);
  // The screen of 1280 by 720 is shown at half size, 640 by 360, with bars of 100 above and below.
  // So x is 160 * 2 = 320, and y is (110 - 100) * 2 = 20 from the top, or 700 from the bottom.
  EXPECT_LT(Length(Input::Touches()[0].position - Vec2(320, 700)), 0.1f);
  Happen({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
  Happen({.motion = {.type = SDL_MOUSEMOTION}});
  EXPECT_TRUE(Input::Touches().empty());
  Happen({.type = SDL_QUIT});
  EXPECT_EQ(Device::RequestedExit(), ExitRequest::Quit);
}

TEST_F(WindowTest, WithoutADisplayTheEngineRefusesToStart) {
  EXPECT_THROW(OpenWith("none"), std::runtime_error);
}

TEST_F(WindowTest, ARayThroughAPointsPlaceOnTheScreenMeetsThatPoint) {
  for (const char* lens : {"{fieldOfView: 40}", "{orthographic: true}"}) {
    LoadObjects(fmt::format("Eye: {{at: [1, 7, -6], turn: [45, 10, 0], Camera: {}}}", lens));
    const Vec3 point{4, 0, 3};
    const Vec3 onScreen = Camera::Main()->WorldToScreen(point);
    EXPECT_GT(onScreen.x, 640);
    EXPECT_GT(onScreen.y, 360);
    const Ray ray = Camera::Main()->ScreenPointToRay(onScreen);
    // Measured from the ray's own origin, since an orthographic ray does not start at the camera's
    // place.
    EXPECT_LT(Angle(ray.direction, point - ray.origin), 0.1f) << lens;
  }
}

}  // namespace
}  // namespace fb::test
