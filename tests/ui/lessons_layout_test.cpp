#include <fmt/format.h>

#include "platform/widgets/presses.h"
#include "support/level_test.h"
#include "support/sights.h"

namespace fb::test {
namespace {

using LessonsLayout = LevelTest;

/// Where the fight is watched: a third of the screen's height, and as wide as the camera shows a few steps
/// about the fighter, which a wider screen does not change.
Rect WatchedMiddle(const IVec2& screen) {
  const Vec2 size(0.6f * static_cast<float>(screen.y), static_cast<float>(screen.y) / 3);
  return {(static_cast<float>(screen.x) - size.x) / 2, size.y, size.x, size.y};
}

constexpr const char* kCards[] = {"Lesson_move", "Lesson_attack", "Lesson_roll", "Lesson_skills",
                                  "Lesson_lever"};

// The courtyard's paper cards stand over the way; walking it, the player never finds one over the fighter or
// the middle, and the hand that works the lever covers none of the controls.
TEST_F(LessonsLayout, KeepTheFighterTheMiddleAndTheControlsClear) {
  for (const IVec2 screen : {IVec2(1280, 720), IVec2(1600, 720), IVec2(1024, 768)}) {
    options.device.screenSize = screen;
    StartLevel("tutorial");
    for (float z = 0; z <= 58; z += 2) {
      Hero().Object().SetPosition({0, 0, z});
      RunSeconds(0.6f);
      SCOPED_TRACE(fmt::format("at {} on {} x {}", z, screen.x, screen.y));
      const Rect fighter = ScreenRectOfModels(Hero().Object());
      for (const char* card : kCards) {
        const Rect paper = Presses::ScreenRect(Find(fmt::format("{}/Card/Paper", card)));
        EXPECT_FALSE(Overlap(paper, fighter)) << card << " covers the fighter";
        EXPECT_FALSE(Overlap(paper, WatchedMiddle(screen))) << card << " covers the middle";
      }
    }
    PutHeroAt("HandLever", {0, 0, -1.5f});
    RunSeconds(0.6f);
    for (const Sight& sight : SightsOnScreen(Find("UseLever"), &Hero().Object())) {
      EXPECT_FALSE(Overlap(Presses::ScreenRect(Find("UseLever")), sight.rect))
          << "the hand covers " << sight.what;
    }
  }
}

}  // namespace
}  // namespace fb::test
