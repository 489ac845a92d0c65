/*
 * Turns a model into the bytes of a binary glTF file, going from left-handed to right-handed space
 * by mirroring x. Triangles become indexed vertices; these, the skin and the clips' keys are
 * appended to one buffer, and nodes, accessors and samplers refer to each other by number. The
 * skin has to be written first, because meshes check for it and tracks use bone numbers as node
 * numbers.
 */
#include "bake/models/glb_writer.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace fb::bake {
namespace {

using Bytes4 = std::array<std::uint8_t, 4>;

Vec3 RightHanded(const Vec3& v) { return {-v.x, v.y, v.z}; }
std::vector<double> Doubles(const Vec3& v) { return {v.x, v.y, v.z}; }
std::uint8_t Byte(float share) { return static_cast<std::uint8_t>(std::lround(Clamp01(share) * 255)); }

/// A mesh's corners, each different one once.
struct Vertices {
  explicit Vertices(const Triangles& triangles) {
    for (const Triangle& triangle : triangles) {
      // Mirroring reverses a triangle's winding, so two corners swap places to keep its front in
      // front.
      for (const int i : {0, 2, 1}) {
        Corner corner = triangle.corners[i];
        // A zero normal stands for none; the face's own then gives a flat look.
        if (corner.normal == kZero) corner.normal = glm::normalize(triangle.AreaNormal());
        Add(corner);
      }
    }
  }

  void Add(const Corner& corner) {
    // Only the key uses the rounded normal: x parts of 0.70 and 0.71 both give 21, so such corners
    // can share a vertex, which keeps the exact normal of the first.
    const Vec3 p = corner.position, n = glm::round(corner.normal * 30.f);
    const Bytes4 color{Byte(corner.color.r), Byte(corner.color.g), Byte(corner.color.b),
                       Byte(corner.color.a)};
    // The size is read before the insertion, so a new corner gets the count of vertices before it,
    // which is its index in the lists below.
    const auto [entry, added] =
        known.try_emplace({{p.x, p.y, p.z, n.x, n.y, n.z}, color, corner.bone}, known.size());
    indices.push_back(entry->second);
    if (!added) return;
    positions.push_back(RightHanded(p));
    normals.push_back(RightHanded(corner.normal));
    colors.push_back(color);
    joints.push_back({static_cast<std::uint8_t>(corner.bone)});
  }

  std::map<std::tuple<std::array<float, 6>, Bytes4, int>, std::uint32_t> known;
  std::vector<std::uint32_t> indices;
  Points positions, normals;
  std::vector<Bytes4> colors, joints;
};

// glTF animations have no place for looping or events, so both travel as extras; `events` is
// absent when there are none.
tinygltf::Value ExtrasOf(const Clip& clip) {
  using Value = tinygltf::Value;
  Value::Array events;
  for (const ClipEvent& event : clip.events)
    events.emplace_back(Value::Object{{"time", Value(double{event.time})}, {"name", Value(event.name)}});
  Value::Object extras{{"loop", Value(clip.wrap == WrapMode::Loop)}};
  if (!events.empty()) extras["events"] = Value(events);
  return Value(extras);
}

// Keeps a reference to the skeleton, which has to outlive it.
class Document {
 public:
  explicit Document(const Skeleton& skeleton) : skeleton_(skeleton) {
    file_.asset.version = "2.0";
    file_.buffers.resize(1);
    file_.scenes.resize(1);
    file_.defaultScene = 0;
    if (!skeleton.bones.empty()) AddSkin();
  }

  void AddMesh(const NamedMesh& source) {
    tinygltf::Node node;
    node.name = source.name;
    node.mesh = static_cast<int>(file_.meshes.size());
    node.skin = file_.skins.empty() ? -1 : 0;
    AddNode(node, -1);
    file_.meshes.emplace_back().primitives = {PrimitiveOf(Vertices(source.triangles))};
  }

  void AddClip(const Clip& clip) {
    tinygltf::Animation& animation = file_.animations.emplace_back();
    animation.name = clip.name;
    animation.extras = ExtrasOf(clip);
    for (const Track& track : clip.tracks) AddTrack(animation, track);
  }

  std::string Bytes() {
    std::ostringstream stream;
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&file_, stream, false, true);
    return stream.str();
  }

 private:
  // Gives the values a view and an accessor of their own and returns the number the two share,
  // which holds as long as nothing else adds either. The types stored here are multiples of four
  // bytes long, so offsets keep glTF's alignment: three positions take 36 bytes, and the next view
  // starts right after them.
  template <class T>
  int Store(const std::vector<T>& values, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    auto& buffer = file_.buffers[0].data;
    tinygltf::BufferView& view = file_.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = values.size() * sizeof(T);
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    buffer.insert(buffer.end(), bytes, bytes + view.byteLength);
    tinygltf::Accessor& accessor = file_.accessors.emplace_back();
    accessor.type = type;
    accessor.componentType = componentType;
    accessor.count = values.size();
    return accessor.bufferView = static_cast<int>(file_.bufferViews.size()) - 1;
  }

  int StoreShares(const std::vector<Bytes4>& values) {
    const int index = Store(values, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    file_.accessors[index].normalized = true;
    return index;
  }

  // glTF demands bounds for positions. There has to be at least one position, which holds because
  // `WriteGlb` skips empty meshes.
  int StorePositions(const Points& positions) {
    Vec3 min = positions[0], max = min;
    for (const Vec3& p : positions) min = glm::min(min, p), max = glm::max(max, p);
    const int index = Store(positions, TINYGLTF_TYPE_VEC3);
    file_.accessors[index].minValues = Doubles(min);
    file_.accessors[index].maxValues = Doubles(max);
    return index;
  }

  // Tracks with the same key times share one accessor. The first and last times serve as its
  // bounds, so the times have to ascend and can't be empty.
  int StoreTimes(const std::vector<float>& times) {
    const auto [entry, added] = times_.try_emplace(times, 0);
    if (!added) return entry->second;
    entry->second = Store(times, TINYGLTF_TYPE_SCALAR);
    file_.accessors.back().minValues = {times.front()};
    file_.accessors.back().maxValues = {times.back()};
    return entry->second;
  }

  int StoreValues(const Track& track) {
    std::vector<Vec4> rotations;
    Points vectors;
    for (const Vec4& v : track.values) {
      // Mirroring x keeps turns about x and reverses those about y and z: 90 degrees about y, (0,
      // 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
      rotations.emplace_back(v.x, -v.y, -v.z, v.w);
      vectors.push_back(track.channel == Track::Channel::Position ? RightHanded(v) : Vec3(v));
    }
    return track.channel == Track::Channel::Rotation ? Store(rotations, TINYGLTF_TYPE_VEC4)
                                                     : Store(vectors, TINYGLTF_TYPE_VEC3);
  }

  tinygltf::Primitive PrimitiveOf(const Vertices& vertices) {
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.indices = Store(vertices.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    primitive.attributes = {{"POSITION", StorePositions(vertices.positions)},
                            {"NORMAL", Store(vertices.normals, TINYGLTF_TYPE_VEC3)},
                            {"COLOR_0", StoreShares(vertices.colors)}};
    if (file_.skins.empty()) return primitive;
    primitive.attributes["JOINTS_0"] =
        Store(vertices.joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    // Each corner follows one bone fully: its weights are 255, 0, 0, 0, read as 1, 0, 0, 0.
    primitive.attributes["WEIGHTS_0"] = StoreShares(std::vector(vertices.joints.size(), Bytes4{255}));
    return primitive;
  }

  // The node's number is taken before it is added. Its parent has to be there already, so a
  // skeleton must list parents before their children.
  void AddNode(const tinygltf::Node& node, int parent) {
    (parent < 0 ? file_.scenes[0].nodes : file_.nodes[parent].children)
        .push_back(static_cast<int>(file_.nodes.size()));
    file_.nodes.push_back(node);
  }

  /// Bones are the first nodes, so a bone's number is its node's.
  void AddSkin() {
    tinygltf::Skin& skin = file_.skins.emplace_back();
    std::vector<Mat4> inverseBinds;
    for (const Bone& bone : skeleton_.bones) {
      tinygltf::Node node;
      node.name = bone.name;
      node.translation = Doubles(RightHanded(bone.rest.position));
      skin.joints.push_back(static_cast<int>(file_.nodes.size()));
      AddNode(node, bone.parent);
      // Nodes rest without rotation or scale, so undoing the rest position is the whole inverse: a
      // bone at (0.2, 1, 0) in the game stands at (-0.2, 1, 0) here and gets a move by (0.2, -1,
      // 0).
      inverseBinds.push_back(
          Compose(-RightHanded(skeleton_.RestPosition(skin.joints.back())), kNoRotation, Vec3(1)));
    }
    skin.inverseBindMatrices = Store(inverseBinds, TINYGLTF_TYPE_MAT4);
  }

  void AddTrack(tinygltf::Animation& animation, const Track& track) {
    // Indexed by the channel's value, so the order has to match `Track::Channel`.
    static constexpr const char* kPaths[] = {"translation", "rotation", "scale"};
    tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
    channel.sampler = static_cast<int>(animation.samplers.size());
    channel.target_node = track.bone;
    channel.target_path = kPaths[static_cast<int>(track.channel)];
    tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
    sampler.input = StoreTimes(track.times);
    sampler.output = StoreValues(track);
  }

  const Skeleton& skeleton_;
  tinygltf::Model file_;
  std::map<std::vector<float>, int> times_;
};

}  // namespace

std::string WriteGlb(const ModelData& model) {
  Document document(model.skeleton);
  for (const NamedMesh& mesh : model.meshes) {
    if (!mesh.triangles.empty()) document.AddMesh(mesh);
  }
  for (const Clip& clip : model.clips) document.AddClip(clip);
  return document.Bytes();
}

}  // namespace fb::bake
