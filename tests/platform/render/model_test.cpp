/*
 * Builds a small binary glTF file in memory and checks how it loads, animates, fails and is
 * culled. Glb wraps the JSON and its numbers into a file, and the fixture parses a sound one for
 * each test. The damage test feeds altered files through the same path. Parts keep the order of
 * the nodes, so part 0 is the far triangle and part 1 the skinned one.
 */
#include "platform/render/model.h"

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace fb::test {
namespace {

/// One triangle as a node far to the side and as a skin whose joints are listed child first. Over a second
/// the root turns a quarter to the file's left.
constexpr std::string_view kJson = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 172}],
  "bufferViews": [{"buffer": 0, "byteLength": 172}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC4"},
    {"bufferView": 0, "byteOffset": 84, "componentType": 5121, "count": 3, "type": "VEC4"},
    {"bufferView": 0, "byteOffset": 132, "componentType": 5126, "count": 2, "type": "SCALAR"},
    {"bufferView": 0, "byteOffset": 140, "componentType": 5126, "count": 2, "type": "VEC4"}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "WEIGHTS_0": 1, "JOINTS_0": 2}}]}],
  "nodes": [{"name": "far", "mesh": 0, "translation": [100, 0, 0]}, {"name": "body", "mesh": 0, "skin": 0},
            {"name": "hand"}, {"name": "root", "children": [2]}],
  "skins": [{"joints": [2, 3]}],
  "animations": [{"name": "turn", "samplers": [{"input": 3, "output": 4}],
    "channels": [{"sampler": 0, "target": {"node": 3, "path": "rotation"}}],
    "extras": {"events": [{"time": 0.5, "name": "Atk"}]}}]})";

// Packs the JSON and 43 floats, 172 bytes, into one file. The accessors' offsets must fit this
// array: positions start at float 0, weights at 9 (byte 36), joints at 21 (byte 84), key times at
// 33 (byte 132) and rotations at 35 (byte 140). The joints are read as single bytes, 12 in all, so
// the rest of their zeros is only filler.
std::string Glb(std::string json = std::string(kJson)) {
  const float numbers[43] = {0,
                             0,
                             0,
                             1,
                             0,
                             0,
                             0,
                             1,
                             0,
                             /* weights */ 1,
                             0,
                             0,
                             0,
                             1,
                             0,
                             0,
                             0,
                             1,
                             0,
                             0,
                             0,
                             /* joints */ 0,
                             0,
                             0,
                             0,
                             0,
                             0,
                             0,
                             0,
                             0,
                             0,
                             0,
                             0,
                             /* keys */ 0,
                             1,
                             0,
                             0,
                             0,
                             1,
                             0,
                             0.70711f,
                             0,
                             0.70711f};
  // Takes the first four bytes of the value, which are its low ones on a little-endian machine,
  // the order that glTF asks for.
  const auto word = [](std::size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
  // A chunk's length must be a multiple of four, and spaces are harmless after JSON: 1001 bytes
  // would become 1004.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  // The explicit length of 4 takes in the closing zero, which belongs to the name of the binary
  // chunk.
  const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof numbers) +
                             std::string("BIN", 4) +
                             std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
  return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

class ModelTest : public EngineTest {
 protected:
  Asset<Model> model = Model::FromBytes("test.glb", Glb());
};

TEST_F(ModelTest, TheFileIsTurnedLeftHanded) {
  const Mesh& far = model->parts.at(0).mesh;
  // The node's shift is already in the vertices: 1 + 100 = 101, and the change of handedness
  // negates x.
  EXPECT_EQ(far.vertices.at(1), Vec3(-101, 0, 0));
  const auto corner = [&](int n) { return far.vertices[far.triangles.at(n)]; };
  // Negating x alone would turn the triangle's face to -kForward, so the loader must also reverse
  // the order of its corners.
  EXPECT_EQ(Cross(corner(1) - corner(0), corner(2) - corner(0)), kForward);

  Animator& animator = SceneObject::Create("Figure").Add<Animator>();
  animator.clips = {model};
  animator.Sample("turn", 1);
  const Mesh& body = model->parts.at(1).mesh;
  // Joint 0 of the skin is the file's node 2, the hand. Looking it up by name lets the bones stand
  // in an order other than the skin's.
  EXPECT_EQ(model->bones.at(body.joints.at(1)[0]).name, "hand");
  // The vertex (1, 0, 0) becomes (-1, 0, 0) on loading, and the root's quarter turn carries it to
  // (0, 0, -1). The hand has no track of its own, so this also shows that it follows its parent.
  EXPECT_LT(Distance(animator.SkinMatrices()[body.joints[1][0]] * Vec4(body.vertices[1], 1), -kForward),
            1e-3f);
  EXPECT_EQ(model->clips.at(0).events.at(0).name, "Atk");
}

TEST_F(ModelTest, DamagedFilesAreContentErrors) {
  EXPECT_THROW(Model::FromBytes("cut.glb", Glb().substr(0, 300)), ContentError);
  // Each pair breaks one reference while Glb still writes correct lengths: 300 positions overrun
  // the buffer, joint 9 names no node, root becomes its own child, and accessor 7 does not exist.
  // Only the first match is replaced, so the count is that of the positions.
  for (const auto& [sound, damaged] : {std::pair{R"("count": 3)", R"("count": 300)"},
                                       {"[2, 3]", "[2, 9]"},
                                       {"[2]", "[3]"},
                                       {R"("POSITION": 0)", R"("POSITION": 7)"}}) {
    std::string json(kJson);
    json.replace(json.find(sound), std::string_view(sound).size(), damaged);
    EXPECT_THROW(Model::FromBytes("damaged.glb", Glb(json)), ContentError) << damaged;
  }
}

TEST_F(ModelTest, PartsAreCulledOneByOneAndVisibilityNeedsNoDisplay) {
  LoadObjects("Eye: {at: [0, 0, -5], Camera: {}}\nFigure: {MeshRenderer: {}}");
  MeshRenderer& renderer = Get<MeshRenderer>("Figure");
  renderer.model = model;
  DrawList list;
  list.Gather(*Camera::Main());
  // The far part lies about 100 to the side, out of the camera's view, so one renderer yields a
  // single item.
  ASSERT_EQ(list.Items().size(), 1u);
  EXPECT_EQ(list.Items()[0].mesh, &model->parts[1].mesh);

  // The camera stands at z -5 and looks along +z, so -10 is behind it and 500 is too far off. The
  // last 0 shows that a hidden renderer becomes visible again.
  for (const auto& [z, visible] :
       {std::pair{0.f, true}, {-10.f, false}, {50.f, true}, {500.f, false}, {0.f, true}}) {
    renderer.Object().SetPosition({0, 0, z});
    RunFrames();
    EXPECT_EQ(renderer.IsVisible(), visible) << z;
  }
  // No frame runs after this, so the answer must change at once.
  renderer.Object().SetActive(false);
  EXPECT_FALSE(renderer.IsVisible());
}

}  // namespace
}  // namespace fb::test
