#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/widgets/localization.h"
#include "platform/widgets/presses.h"
#include "platform/widgets/text.h"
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

constexpr const char* kLessons[] = {"Lesson_move", "Lesson_attack", "Lesson_roll", "Lesson_skills",
                                    "Lesson_lever"};

/// The lessons whose cards are on, though they may still be fading in.
std::vector<std::string> CardsOn() {
  std::vector<std::string> on;
  for (const char* lesson : kLessons) {
    if (World::Find(fmt::format("{}/Card", lesson))->IsActive()) on.push_back(lesson);
  }
  return on;
}

/// The lessons whose cards are shown.
std::vector<std::string> LessonsOn() {
  std::vector<std::string> on;
  for (const char* lesson : kLessons) {
    if (IsInView(*World::Find(fmt::format("{}/Card/Paper", lesson)))) on.push_back(lesson);
  }
  return on;
}

/// The one card shown lies whole on the screen, over nothing that the player must see.
void ExpectOneCardClear(const IVec2& screen, const SceneObject& hero) {
  const std::vector<std::string> on = LessonsOn();
  ASSERT_EQ(on.size(), 1u);
  const Rect paper = Presses::ScreenRect(*World::Find(on.front() + "/Card/Paper"));
  EXPECT_TRUE(Within(paper, ScreenOf(screen))) << on.front() << " is cut";
  EXPECT_FALSE(Overlap(paper, WatchedMiddle(screen))) << on.front() << " covers the middle";
  for (const Sight& sight : SightsOnScreen(*World::Find(on.front() + "/Card"), &hero)) {
    EXPECT_FALSE(Overlap(paper, sight.rect)) << on.front() << " covers " << sight.what;
  }
}

void ExpectLessonsFitInEveryLanguage() {
  for (const char* lesson : kLessons) World::Find(fmt::format("{}/Card", lesson))->SetActive(true);
  for (const std::string_view language : Localization::kLanguages) {
    Localization::SetCurrentLanguage(language);
    for (const char* lesson : kLessons) {
      const Ref<Text> words = World::Find(fmt::format("{}/Card/Paper/Words", lesson))->Get<Text>();
      EXPECT_FALSE(words->Overflows() || words->LacksGlyph()) << words->Shown();
    }
  }
  Localization::SetCurrentLanguage("English");
  for (const char* lesson : kLessons) World::Find(fmt::format("{}/Card", lesson))->SetActive(false);
}

// All along the courtyard's way, and across it, one lesson is on, and its card lies whole on the screen over
// nothing that the player must see: the controls, the portrait and wallet, the saving notice, the fighter and
// the middle; its words fit in every language. The saving notice covers nothing either, and the hand that
// works the lever covers none of the controls.
TEST_F(LessonsLayout, OneCardAtATimeReadsWholeAndCoversNothing) {
  for (const IVec2 screen : {IVec2(1280, 720), IVec2(1600, 720), IVec2(1024, 768)}) {
    options.device.screenSize = screen;
    StartLevel("tutorial");
    for (float z = 0; z <= 58; z += 2) {
      for (const float x : {-3.0f, 0.0f, 3.0f}) {
        Hero().Object().SetPosition({x, 0, z});
        RunSeconds(0.6f);
        Find("Saving").SetActive(true);
        RunFrames(1);
        SCOPED_TRACE(fmt::format("at {} {} on {} x {}", x, z, screen.x, screen.y));
        ExpectOneCardClear(screen, Hero().Object());
        const Rect notice = Presses::ScreenRect(Find("Saving"));
        for (const Sight& sight : SightsOnScreen(Find("Saving"), &Hero().Object())) {
          EXPECT_FALSE(Overlap(notice, sight.rect)) << "the saving notice covers " << sight.what;
        }
      }
    }
    // The Skills fight starts with its own lesson.
    PutHeroAt("Skills", {0, 0, -2.5f});
    RunSeconds(0.6f);
    EXPECT_EQ(LessonsOn(), std::vector<std::string>{"Lesson_skills"});
    ExpectLessonsFitInEveryLanguage();
    PutHeroAt("HandLever", {0, 0, -1.5f});
    RunSeconds(0.6f);
    for (const Sight& sight : SightsOnScreen(Find("UseLever"), &Hero().Object())) {
      EXPECT_FALSE(Overlap(Presses::ScreenRect(Find("UseLever")), sight.rect))
          << "the hand covers " << sight.what;
    }
  }
}

// The stretches meet end to end, so a lesson is on at every step of the way, not only where the layout is
// watched. A card that has just come on may still be fading in, so what counts here is which lessons are on.
TEST_F(LessonsLayout, EveryStepOfTheWayHasOneLesson) {
  StartLevel("tutorial");
  for (float z = 0; z <= 58; z += 0.1f) {
    Hero().Object().SetPosition({0, 0, z});
    RunFrames(2);
    const std::vector<std::string> on = CardsOn();
    EXPECT_EQ(on.size(), 1u) << "at z " << z << ": " << fmt::format("{}", fmt::join(on, " "));
  }
}

// Where two stretches meet the player stands in both, and the lesson just come to shows. A step back out of
// it, either way, brings back the card of the stretch that the player still stands in.
TEST_F(LessonsLayout, AStepBackAcrossWhereTwoStretchesMeetShowsTheCardOfTheOneStoodIn) {
  struct Step {
    float z;
    const char* shown;
  };
  const std::vector<std::vector<Step>> walks = {
      {{5, "Lesson_move"}, {9.2f, "Lesson_attack"}, {8, "Lesson_move"}, {5, "Lesson_move"}},
      {{13, "Lesson_attack"}, {8.8f, "Lesson_move"}, {10, "Lesson_attack"}, {13, "Lesson_attack"}},
      {{21, "Lesson_attack"}, {24.2f, "Lesson_roll"}, {23, "Lesson_attack"}, {24.2f, "Lesson_roll"}},
      {{27, "Lesson_roll"}, {23.8f, "Lesson_attack"}, {25, "Lesson_roll"}},
      {{32, "Lesson_roll"}, {35.2f, "Lesson_skills"}, {34, "Lesson_roll"}},
      {{38, "Lesson_skills"}, {34.8f, "Lesson_roll"}, {36, "Lesson_skills"}},
      {{45, "Lesson_skills"}, {48.2f, "Lesson_lever"}, {47, "Lesson_skills"}},
      {{51, "Lesson_lever"}, {47.8f, "Lesson_skills"}, {49, "Lesson_lever"}},
  };
  for (const std::vector<Step>& walk : walks) {
    StartLevel("tutorial");
    for (const Step& step : walk) {
      Hero().Object().SetPosition({0, 0, step.z});
      RunFrames(2);
      EXPECT_EQ(CardsOn(), std::vector<std::string>{step.shown})
          << "at z " << step.z << " on the walk from z " << walk.front().z;
    }
  }
}

}  // namespace
}  // namespace fb::test
