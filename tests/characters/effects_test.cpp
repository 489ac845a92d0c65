/*
 * Checks that pooled effects, arrows and floating texts are handed out, limited and taken back.
 * Each test uses its pool more than once or waits for it to empty, since an object that never came
 * back would show only then.
 */
#include "characters/effects/combat_effects_manager.h"
#include "characters/effects/floating_text.h"
#include "characters/effects/projectile_manager.h"
#include "game/pooling_manager.h"
#include "platform/render/world_text.h"
#include "support/fight_test.h"

namespace fb::test {
namespace {

using EffectsTest = FightTest;

TEST_F(EffectsTest, APoolGrowsByTwoOnlyWhileAllItsEffectsArePlaying) {
  CombatEffectsManager& effects = *CombatEffectsManager::Instance;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 5; ++i) effects.PlayCriticalEffect(kZero, kForward);
    // Five effects at once need a size of 6, because the pool grows in steps of two. The pause
    // after each round lets them finish, so the later rounds must manage with the same six.
    EXPECT_EQ(effects.Critical.Size(), 6u);
    RunSeconds(2);
  }
}

TEST_F(EffectsTest, OnlyTenArrowsFlyAtOnceAndTheyComeBack) {
  ProjectileManager& arrows = *ProjectileManager::Instance;
  Agent& bowman = SpawnDummy({0, 0, 5}, E_EnemyType::Bowman);
  for (int round = 0; round < 2; ++round) {
    // The eleventh shot finds ten arrows in the air and adds none. The second round reaches ten
    // again only if the first ten were given back.
    for (int i = 0; i < 11; ++i) arrows.SpawnArrow(bowman, {0, 1.5f, 5}, kForward, 15, 10);
    EXPECT_EQ(arrows.ArrowsInAir.size(), 10u);
    RunSeconds(3.5f);
    EXPECT_TRUE(arrows.ArrowsInAir.empty());
  }
}

TEST_F(EffectsTest, AnArrowPassesThroughARollingPlayerAndHitsAStandingOne) {
  Agent& bowman = SpawnDummy({0, 0, 9}, E_EnemyType::Bowman);
  const auto shoot = [&] {
    ProjectileManager::Instance->SpawnArrow(bowman, Hero().Position() + Vec3(0, 4, 3), -kForward, 15, 10);
    RunSeconds(1);
  };
  // The dodge is ordered just before the first shot, so the roll is still on when the arrow
  // arrives. That shot runs for a second, after which the player stands again for the second one.
  Controller().CreateOrderDodge();
  shoot();
  EXPECT_FALSE(IsHurt(Hero()));
  shoot();
  EXPECT_TRUE(IsHurt(Hero()));
}

TEST_F(EffectsTest, AFloatingTextRisesAndIsUsedAgainInItsNewColourWithoutItsIcon) {
  SceneObject& text =
      PoolingManager::Instance()->PoolingDamageText(kZero, kNoRotation, 5, TypetextFloat::Gold);
  const auto shown = [&] {
    RunFrames(2);
    // The text fades as it rises, so its alpha is set to 1 to compare the colour alone.
    return text.Get<FloatingText>()->damageText->color.WithAlpha(1);
  };
  EXPECT_EQ(shown(), kYellow);
  ASSERT_TRUE(RunUntil([&] { return !text.IsActive(); }, 1));
  EXPECT_NEAR(text.Position().y, 2.9f, 0.1f);
  // The same address proves the reuse, which needs the text to have gone inactive first. What the
  // gold text switched on must then be off again.
  EXPECT_EQ(&PoolingManager::Instance()->PoolingDamageText(kZero, kNoRotation, 5, TypetextFloat::Damage),
            &text);
  EXPECT_FALSE(text.FindChild("Gold")->IsActive());
  EXPECT_EQ(shown(), kWhite);
}

}  // namespace
}  // namespace fb::test
