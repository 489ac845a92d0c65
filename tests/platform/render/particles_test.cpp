/*
 * Checks the number of live particles over an effect's life, both for one that ends and for a loop
 * that starts full.
 */
#include "platform/render/particles.h"

#include "support/engine_test.h"

namespace fb::test {
namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, AnEffectEndsPutsItsObjectAwayAndPlaysAgain) {
  LoadObjects(
      "Puff: {Particles: {burst: 5, rate: 10, delay: 0.1, duration: 0.45, life: 1, deactivateWhenDone: "
      "true}}");
  for (int round = 0; round < 2; ++round) {
    Find("Puff").SetActive(true);
    RunFrames();
    EXPECT_EQ(Get<Particles>("Puff").Count(), 0);
    RunSeconds(0.8f);
    // The burst gives 5 and the rate another 5 within 0.45 seconds; none has reached its life of 1
    // yet.
    EXPECT_EQ(Get<Particles>("Puff").Count(), 10);
    RunSeconds(0.8f);
    EXPECT_FALSE(Find("Puff").IsActive());
  }
}

TEST_F(ParticlesTest, APrewarmedLoopIsFullAtOnceAndDrawsNoneOfTheGamesNumbers) {
  LoadObjects("Snow: {Particles: {loop: true, prewarm: true, rate: 20, life: 5}}");
  Random::Seed(7);
  RunFrames();
  // A steady loop holds rate times life, 20 * 5 = 100.
  EXPECT_NEAR(Get<Particles>("Snow").Count(), 100, 1);
  RunSeconds(8);
  EXPECT_NEAR(Get<Particles>("Snow").Count(), 100, 1);
  const int next = Random::Int(0, 1000000);
  Random::Seed(7);
  // Equal first draws after the same seed mean that the particles took nothing from the shared
  // sequence.
  EXPECT_EQ(next, Random::Int(0, 1000000));
}

}  // namespace
}  // namespace fb::test
