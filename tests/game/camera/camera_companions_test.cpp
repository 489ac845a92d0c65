#include "game/camera/camera_companions.h"

#include "characters/player/component_player.h"
#include "platform/render/highlight.h"
#include "support/level_test.h"

namespace fb::test {
namespace {

/// A level's first gate stands over the way out of its first yard.
struct Level {
  const char* name;
  Vec3 underTheGate;
  Vec3 inTheYard;
};

class OutlineTest : public LevelTest, public testing::WithParamInterface<Level> {
 protected:
  bool IsOutlinedAt(const Vec3& place) {
    Hero().Object().SetPosition(place);
    RunSeconds(2);
    return Controller().m_HightEffect->IsEnabled();
  }
};

TEST_P(OutlineTest, ShowsWhileScenerySeparatesThePlayerFromTheCamera) {
  StartLevel(GetParam().name);
  EXPECT_FALSE(IsOutlinedAt(GetParam().inTheYard));
  EXPECT_TRUE(IsOutlinedAt(GetParam().underTheGate));
  EXPECT_FALSE(IsOutlinedAt(GetParam().inTheYard));
}

TEST_P(OutlineTest, ShowsForABodyLyingWithoutCollisions) {
  StartLevel(GetParam().name);
  Hero().DisableCollisions();
  EXPECT_TRUE(IsOutlinedAt(GetParam().underTheGate));
  EXPECT_FALSE(IsOutlinedAt(GetParam().inTheYard));
}

INSTANTIATE_TEST_SUITE_P(Places, OutlineTest,
                         testing::Values(Level{"level04", {0, 0.8f, 7}, {0, 0, 0}},
                                         Level{"level02", {0, 0, 10}, {0, 0, 0}}));

using FallenPlayerOutline = LevelTest;

/// A body that lies 2 m behind level06's drum is hidden from the camera, while a point as high as a standing
/// fighter's middle above it is not.
TEST_F(FallenPlayerOutline, ShowsWhereTheLyingBodyIsHidden) {
  for (const auto& [place, hidden] : {std::pair{Vec3(-23.2f, 5, 65.9f), true}, {Vec3(-28, 5, 50), false}}) {
    StartLevel("level06", 2);
    Hero().Object().SetPosition(place);
    RunSeconds(0.5f);
    Hero().ReceiveEnviromentDamage(1e6f, kZero);
    RunSeconds(3);
    EXPECT_EQ(Controller().m_HightEffect->IsEnabled(), hidden) << "lying from z " << place.z;
  }
}

}  // namespace
}  // namespace fb::test
