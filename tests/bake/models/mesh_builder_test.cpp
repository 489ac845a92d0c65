/*
 * Builds meshes from short YAML recipes and checks them by the volume they enclose, then cuts a
 * jointed body and checks the pieces the same way. Build parses its text under the name
 * thing.yaml, which the test of mistakes looks for in the error message. ExpectSolid measures
 * twice, before and after a move, so it catches a gap as well as a wrong size.
 */
#include "bake/models/mesh_builder.h"

#include <gmock/gmock.h>

#include "bake/core/yaml.h"
#include "bake/models/figures/cut.h"

namespace fb::bake {
namespace {

Triangles Build(const std::string& yaml, const Skeleton& skeleton = {}) {
  return MeshBuilder(skeleton).Build(ParseYaml(yaml, "thing.yaml"));
}

/// Only a closed surface has the same volume wherever it stands.
void ExpectSolid(Triangles triangles, float volume, float tolerance = 0.01f) {
  EXPECT_NEAR(VolumeOf(triangles), volume, tolerance);
  const float here = VolumeOf(triangles);
  Transform(triangles, Compose({3, 5, 7}, kNoRotation, Vec3(1)));
  EXPECT_NEAR(VolumeOf(triangles), here, 0.01f);
}

TEST(MeshBuilder, ShapesAreClosedAndFaceOutwards) {
  // The volumes follow from plain geometry. A box of 3 tapered to 0 is a pyramid, 27 / 3 = 9. Four
  // sides on a radius of 1 give a square of area 2, so the lathe of height 2 holds 4 and the tube
  // of length 3 holds 6. The last row makes 3 * 2 * 2 = 12 unit boxes, and its scale of -1 would
  // give a negative volume if the faces stayed turned inside out.
  const std::tuple<const char*, float, float> cases[] = {
      {"box: [1, 2, 3]", 6, 0.01f},
      {"{box: 3, taper: 0}", 9, 0.01f},
      {"{box: 2, bevel: 0.1}", 7.9f, 0.05f},
      {"{lathe: [[1, 2], [1, 0]], sides: 4}", 4, 0.01f},
      {"{ball: 1, sides: 24, rough: 0.02}", 4.1f, 0.1f},
      {"{tube: [[0, 0, 0, 1], [3, 0, 0]], sides: 4}", 6, 0.01f},
      {"prism: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]", 3, 0.01f},
      {"{plate: [[0, 0], [0, 1], [2, 0]], depth: 1}", 1, 0.01f},
      {"{roof: [2, 1, 2], ridge: 1, curl: 0}", 2.1f, 0.1f},
      {"{box: 1, at: [1, 0, 0], scale: [-1, 1, 1], ring: 3, repeat: [2, [0, 2, 0]], mirror: z}", 12, 0.01f},
  };
  for (const auto& [yaml, volume, tolerance] : cases) {
    SCOPED_TRACE(yaml);
    ExpectSolid(Build(yaml), volume, tolerance);
  }
}

TEST(MeshBuilder, MistakesNameFileLineAndKey) {
  const std::pair<const char*, const char*> cases[] = {{"{box: 1, colour: ink}", "colour"},
                                                       {"{lathe: [[1, 0]]}", "lathe"},
                                                       {"{box: 1, bone: wing}", "wing"},
                                                       {"{box: 1, repeat: [2, 1, 3]}", "repeat"}};
  for (const auto& [part, key] : cases) {
    // The recipe is put on the second line, under "parts:", so the expected number 2 has to come
    // from the place of the mistake.
    EXPECT_THAT([yaml = std::string("parts:\n  - ") + part] { Build(yaml); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(testing::HasSubstr("thing.yaml:2"), testing::HasSubstr(key))));
  }
}

TEST(Cut, PiecesAreClosedAndKeepTheLimbsThatHangOnThem) {
  const Skeleton skeleton = Skeleton::Read(
      ParseYaml("{trunk: [0, 0, 0], armL: [trunk, -2, 3, 0], armR: [trunk, 2, 3, 0]}", "bones"));
  // The trunk holds 4 and each arm 3; mirroring armR supplies the other arm.
  const Triangles body = Build(
      "[{bone: trunk, box: [1, 4, 1]}, {bone: armR, box: [1, 3, 1], at: [0, -3, 0], mirror: x}]", skeleton);
  const Cut waist{kUp, 1, {0}}, middle{kRight, 0, {0}};
  // The cut at height 1 leaves 3 of the trunk above and 1 below. Both arms reach below it but go
  // whole with the upper piece, because their joints are at height 3.
  ExpectSolid(waist.Piece(body, skeleton), 3 + 6);
  ExpectSolid(waist.Reversed().Piece(body, skeleton), 1);
  ExpectSolid(middle.Piece(body, skeleton), 2 + 3);
}

}  // namespace
}  // namespace fb::bake
