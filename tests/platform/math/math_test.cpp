/*
 * Pins down the conventions of the rotation, interpolation, number text and random helpers by
 * cases at their edges.
 */
#include "platform/math/math.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/math/number_text.h"
#include "platform/math/random.h"

namespace fb {
namespace {

TEST(Math, RotationsAreLeftHanded) {
  EXPECT_LT(Distance(FromYaw(90) * kForward, kRight), 1e-6f);
  EXPECT_LT(Distance(FromEuler({90, 0, 0}) * kForward, kDown), 1e-6f);
  for (const Vec3 direction : {Vec3(1, 2, 3), Vec3(0, 0, -1), kUp, kDown}) {
    EXPECT_LT(Distance(LookRotation(direction) * kForward, Normalized(direction)), 1e-6f);
  }
  EXPECT_NEAR(YawOf(FromEuler({50, -90, 0})), 270, 1e-3f);
  // Looking straight down, forward has no level part to read a yaw from, yet the turn of 30 must
  // survive.
  EXPECT_NEAR(YawOf(FromEuler({90, 30, 0})), 30, 1e-3f);
  // The short way from 350 to 30 is 40 degrees across zero, so half of it ends at 370, which is
  // 10.
  EXPECT_NEAR(YawOf(Lerp(FromYaw(350), FromYaw(30), 0.5f)), 10, 1e-3f);
}

TEST(Math, TheZeroVectorAndWildParametersAreHarmless) {
  EXPECT_EQ(Normalized(kZero), kZero);
  EXPECT_EQ(Angle(kZero, kUp), 0);
  EXPECT_EQ(LookRotation(kZero), kNoRotation);
  // The parameter is clamped to 0..1, so 7 gives the end; NaN gives the start.
  EXPECT_EQ(Lerp(1.0f, 3.0f, 7), 3);
  EXPECT_EQ(Lerp(1.0f, 3.0f, NAN), 1);
}

TEST(NumberText, HalvesRoundAwayFromZeroAndNoiseStaysHidden) {
  // 12.5 and 0.25 are exact in binary, so these are true ties, which rounding to even would turn
  // into 12 and -0.2.
  EXPECT_EQ(FixedText(12.5, 0), "13");
  EXPECT_EQ(FixedText(-0.25, 1), "-0.3");
  EXPECT_EQ(FixedText(-0.2, 0), "0");
  EXPECT_EQ(NumberText(0.1f + 0.2f), "0.3");
  EXPECT_EQ(NumberText(120.0f), "120");
}

TEST(Random, IntegersFillTheHalfOpenRangeAndASeedRepeats) {
  RandomSource first(5), second(5);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int value = first.Int(-1, 3);
    ASSERT_EQ(value, second.Int(-1, 3));
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

}  // namespace
}  // namespace fb
