/*
 * Reads a binary glTF file into a Model: parts with meshes and pictures, a skeleton and animation
 * clips. Load fetches the bytes and FromBytes runs a ModelReader, turning a std::exception from it
 * into a ContentError. The reader first finds each node's parent, then makes bones from the skin,
 * and only then reads meshes and clips, which look up the bones by joint or node. Positions,
 * normals, rotations and bind matrices are mirrored in X on the way.
 */
#include "platform/render/model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>

#include "platform/content/packs.h"

namespace fb {
namespace {

// The file is right-handed and the game left-handed: X changes its sign.
Vec3 Mirrored(const Vec3& v) { return {-v.x, v.y, v.z}; }
// A mirror in X keeps the sense of a turn about X and reverses turns about Y and Z.
Quat Mirrored(const Quat& q) { return {q.w, q.x, -q.y, -q.z}; }
Mat4 Mirrored(const Mat4& matrix) {
  const Mat4 mirror = Compose(kZero, kNoRotation, {-1, 1, 1});
  // Mirroring on both sides lets the matrix take a mirrored point to the mirrored result.
  return mirror * matrix * mirror;
}

BonePose PoseOf(const Mat4& matrix) {
  // The first three columns are where the axes go, so their lengths are the scale, and the Z and Y
  // columns fix the rotation.
  const Vec3 scale{Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))};
  return {Vec3(matrix[3]), LookRotation(Vec3(matrix[2]), Vec3(matrix[1])), scale};
}

BonePose PoseOf(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) return PoseOf(Mirrored(Mat4(glm::make_mat4(node.matrix.data()))));
  BonePose pose;
  if (node.translation.size() == 3) pose.position = Mirrored(Vec3(glm::make_vec3(node.translation.data())));
  if (node.rotation.size() == 4) pose.rotation = Mirrored(AsRotation(glm::make_vec4(node.rotation.data())));
  if (node.scale.size() == 3) pose.scale = glm::make_vec3(node.scale.data());
  return pose;
}

template <class Number>
float NumberAt(const unsigned char* bytes, bool normalized) {
  Number number;
  // The bytes may not be aligned for Number, so they are copied. A normalized unsigned byte of 51
  // gives 51 / 255 = 0.2.
  std::memcpy(&number, bytes, sizeof number);
  return static_cast<float>(number) /
         (normalized ? static_cast<float>(std::numeric_limits<Number>::max()) : 1);
}

float NumberAt(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return NumberAt<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return NumberAt<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return NumberAt<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return NumberAt<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return NumberAt<std::uint32_t>(bytes, false);
    default: return NumberAt<float>(bytes, false);
  }
}

void Require(bool holds, const char* complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

class ModelReader {
 public:
  ModelReader(const std::string& name, std::string_view bytes) : name_(name) {
    tinygltf::TinyGLTF loader;
    // Pictures are unpacked where a part needs one.
    loader.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int,
                             const unsigned char*, int, void*) { return true; },
                          nullptr);
    std::string error, warning;
    const bool loaded = loader.LoadBinaryFromMemory(&file_, &error, &warning,
                                                    reinterpret_cast<const unsigned char*>(bytes.data()),
                                                    static_cast<unsigned>(bytes.size()));
    Require(loaded, error.c_str());
  }

  Asset<Model> Read() {
    // The order matters: ReadSkin and ReadParts climb through parents_, ReadParts needs
    // boneOfJoint_ and ReadClip needs boneOfNode_.
    FindParents();
    ReadSkin();
    for (int node = 0; node < std::ssize(file_.nodes); ++node) ReadParts(node);
    for (const tinygltf::Animation& animation : file_.animations)
      model_->clips.push_back(ReadClip(animation));
    return model_;
  }

 private:
  std::span<const unsigned char> View(int index) const {
    const tinygltf::BufferView& view = file_.bufferViews.at(index);
    const std::span<const unsigned char> buffer = file_.buffers.at(view.buffer).data;
    // Comparing the length with what is left after the offset avoids a sum that could overflow;
    // the offset is tested first so that the subtraction cannot wrap.
    Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            "a view lies outside its buffer");
    return buffer.subspan(view.byteOffset, view.byteLength);
  }

  /// What the file's elements are too short for keeps the value of `blank`.
  template <class Element>
  std::vector<Element> Elements(int index, const Element& blank = Element(0)) const {
    const tinygltf::Accessor& accessor = file_.accessors.at(index);
    const std::span<const unsigned char> view = View(accessor.bufferView);
    const int stride = accessor.ByteStride(file_.bufferViews[accessor.bufferView]);
    const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // A colour of three numbers read into a Color fills red, green and blue and leaves the alpha
    // of `blank`; numbers for which Element has no room are dropped.
    const int numbers =
        std::min<int>(tinygltf::GetNumComponentsInType(accessor.type), sizeof(Element) / sizeof(float));
    // The last element needs only its own bytes, not a whole stride: three elements of 3 floats at
    // stride 16 need 2 * 16 + 12 = 44. Count and offset are held to the view's size first, to keep
    // the sum from growing until it wraps.
    Require(stride > 0 && accessor.count > 0 &&
                std::max(accessor.count, accessor.byteOffset) <= view.size() &&
                accessor.byteOffset + (accessor.count - 1) * stride + numbers * width <= view.size(),
            "a list lies outside its view");
    std::vector<Element> elements(accessor.count, blank);
    for (std::size_t i = 0; i < elements.size(); ++i) {
      for (int n = 0; n < numbers; ++n)
        reinterpret_cast<float*>(&elements[i])[n] =
            NumberAt(&view[accessor.byteOffset + i * stride + n * width], accessor);
    }
    return elements;
  }

  // An attribute that the file lacks gives an empty list, which Mesh allows; one that is there
  // must have `count` entries.
  template <class Element>
  std::vector<Element> Attribute(const tinygltf::Primitive& primitive, const char* name, std::size_t count,
                                 const Element& blank = Element(0)) const {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) return {};
    std::vector<Element> elements = Elements(found->second, blank);
    Require(elements.size() == count, "the attributes of a mesh differ in length");
    return elements;
  }

  void FindParents() {
    parents_.assign(file_.nodes.size(), -1);
    boneOfNode_.assign(file_.nodes.size(), -1);
    for (int node = 0; node < std::ssize(file_.nodes); ++node) {
      for (const int child : file_.nodes[node].children) {
        // Climbs from the node to its root before the link is made, because a ring in parents_
        // would keep this loop, MatrixOf and BoneOf from ending. If 0 has child 1 and 1 has child
        // 0, the climb from 1 meets 0 and throws.
        for (int above = node; above >= 0; above = parents_[above])
          Require(above != child, "a node lies below itself");
        parents_.at(child) = node;
      }
    }
  }

  Mat4 MatrixOf(int node) const {
    if (node < 0) return Mat4(1);
    const BonePose pose = PoseOf(file_.nodes[node]);
    return MatrixOf(parents_[node]) * Compose(pose.position, pose.rotation, pose.scale);
  }

  /// Makes the node a bone, after all that it hangs from.
  int BoneOf(int node) {
    // A node that is already a bone keeps its index. If the first joint is node 5 below 2 below 0,
    // nodes 0, 2 and 5 become bones 0, 1 and 2, so parents precede their children, and a later
    // joint at node 2 gets 1 again.
    if (node < 0 || boneOfNode_.at(node) >= 0) return node < 0 ? -1 : boneOfNode_[node];
    const int parent = BoneOf(parents_[node]);
    Require(model_->bones.size() < Model::kMostBones, "it has more than 32 bones");
    model_->bones.push_back({file_.nodes[node].name, parent, PoseOf(file_.nodes[node])});
    return boneOfNode_[node] = static_cast<int>(model_->bones.size()) - 1;
  }

  void ReadSkin() {
    if (file_.skins.empty()) return;
    Require(file_.skins.size() == 1, "it has more than one skin");
    const tinygltf::Skin& skin = file_.skins.front();
    const auto binds = skin.inverseBindMatrices < 0 ? std::vector(skin.joints.size(), Mat4(1))
                                                    : Elements<Mat4>(skin.inverseBindMatrices);
    for (std::size_t joint = 0; joint < skin.joints.size(); ++joint) {
      boneOfJoint_.push_back(static_cast<std::uint8_t>(BoneOf(skin.joints[joint])));
      model_->bones.at(boneOfJoint_.back()).inverseBind = Mirrored(binds.at(joint));
    }
  }

  void ReadParts(int index) {
    const tinygltf::Node& node = file_.nodes[index];
    if (node.mesh < 0) return;
    for (const tinygltf::Primitive& primitive : file_.meshes.at(node.mesh).primitives) {
      Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
      // Each primitive becomes a part of its own, so several parts can bear one node's name.
      Model::Part& part = model_->parts.emplace_back();
      part.name = node.name;
      // This comes first, since the later steps measure against the number of vertices. A skinned
      // mesh is placed by its bones, so the node's own matrix is left out.
      ReadShape(primitive, node.skin < 0 ? MatrixOf(index) : Mat4(1), part.mesh);
      ReadTriangles(primitive, part.mesh);
      ReadSurface(primitive, part);
      if (node.skin >= 0) ReadWeights(primitive, part.mesh);
    }
  }

  void ReadShape(const tinygltf::Primitive& primitive, const Mat4& place, Mesh& mesh) const {
    mesh.vertices = Elements<Vec3>(primitive.attributes.at("POSITION"));
    mesh.normals = Attribute<Vec3>(primitive, "NORMAL", mesh.vertices.size());
    for (Vec3& vertex : mesh.vertices) vertex = place * Vec4(Mirrored(vertex), 1);
    for (Vec3& normal : mesh.normals) normal = Normalized(Vec3(place * Vec4(Mirrored(normal), 0)));
    mesh.RecalculateBounds();
  }

  void ReadTriangles(const tinygltf::Primitive& primitive, Mesh& mesh) const {
    if (primitive.indices < 0) {
      mesh.triangles.resize(mesh.vertices.size());
      std::iota(mesh.triangles.begin(), mesh.triangles.end(), 0);
    } else {
      for (const float corner : Elements<float>(primitive.indices)) {
        Require(corner >= 0 && corner < static_cast<float>(mesh.vertices.size()),
                "a triangle has a corner that is not there");
        mesh.triangles.push_back(static_cast<int>(corner));
      }
    }
    // Front faces run anticlockwise in glTF and clockwise in Mesh, so 0, 1, 2 becomes 0, 2, 1.
    // Testing i + 2 against the size also suits an empty list and leaves an incomplete last
    // triangle alone.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
      std::swap(mesh.triangles[i + 1], mesh.triangles[i + 2]);
  }

  void ReadSurface(const tinygltf::Primitive& primitive, Model::Part& part) const {
    Mesh& mesh = part.mesh;
    mesh.colors = Attribute(primitive, "COLOR_0", mesh.vertices.size(), kWhite);
    mesh.uvs = Attribute<Vec2>(primitive, "TEXCOORD_0", mesh.vertices.size());
    // glTF counts v from the top of the picture, the flipped value from the bottom: 0.25 becomes
    // 0.75.
    for (Vec2& uv : mesh.uvs) uv.y = 1 - uv.y;
    if (primitive.material < 0) return;
    const auto& surface = file_.materials.at(primitive.material).pbrMetallicRoughness;
    // The factor is linear and is brought close to sRGB: 0.5 becomes about 0.73. It serves only a
    // mesh without vertex colours.
    const Vec4 base = glm::pow(Vec4(glm::make_vec4(surface.baseColorFactor.data())), Vec4(1 / 2.2f));
    if (mesh.colors.empty()) mesh.colors.assign(mesh.vertices.size(), {base.r, base.g, base.b});
    if (surface.baseColorTexture.index < 0) return;
    const auto picture =
        View(file_.images.at(file_.textures.at(surface.baseColorTexture.index).source).bufferView);
    part.texture = Texture::FromBytes(name_, {reinterpret_cast<const char*>(picture.data()), picture.size()});
  }

  void ReadWeights(const tinygltf::Primitive& primitive, Mesh& mesh) const {
    mesh.weights = Attribute<Vec4>(primitive, "WEIGHTS_0", mesh.vertices.size());
    for (const Vec4& joints : Attribute<Vec4>(primitive, "JOINTS_0", mesh.vertices.size())) {
      auto& bones = mesh.joints.emplace_back();
      // JOINTS_0 holds places in the skin's joint list, not bones: with boneOfJoint_ {2, 0}, joint
      // 1 becomes bone 0.
      for (int i = 0; i < 4; ++i) bones[i] = boneOfJoint_.at(static_cast<int>(joints[i]));
    }
  }

  Track ReadTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& keys) const {
    Track track;
    track.bone = boneOfNode_[channel.target_node];
    track.times = Elements<float>(keys.input);
    track.values = Elements<Vec4>(keys.output);
    // Cubic keys store three values for each time, so 10 times would come with 30 values and are
    // refused.
    Require(track.times.size() == track.values.size(), "a clip has keys that are not linear");
    if (channel.target_path == "rotation") {
      track.channel = Track::Channel::Rotation;
      for (Vec4& key : track.values) key = AsKey(Mirrored(AsRotation(key)));
    } else if (channel.target_path == "scale") {
      track.channel = Track::Channel::Scale;
    } else {
      for (Vec4& key : track.values) key.x = -key.x;
    }
    return track;
  }

  Clip ReadClip(const tinygltf::Animation& animation) const {
    Clip clip;
    clip.name = animation.name;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      if (boneOfNode_.at(channel.target_node) < 0 || channel.target_path == "weights") continue;
      clip.tracks.push_back(ReadTrack(channel, animation.samplers.at(channel.sampler)));
      // Elements refuses an empty list, so there is a last key. Tracks that end at 0.8 and 1.2
      // give a length of 1.2, which ReadExtras needs afterwards to limit its events.
      clip.length = std::max(clip.length, clip.tracks.back().times.back());
    }
    if (animation.extras.IsObject()) ReadExtras(animation.extras, clip);
    return clip;
  }

  static void ReadExtras(const tinygltf::Value& extras, Clip& clip) {
    if (extras.Get("loop").Get<bool>()) clip.wrap = WrapMode::Loop;
    for (const tinygltf::Value& event : extras.Get("events").Get<tinygltf::Value::Array>()) {
      Require(event.Has("time") && event.Has("name"), "an event needs a time and a name");
      // An event at 1.5 in a clip 1.2 long is moved to 1.2, the clip's end.
      clip.events.push_back({std::min(static_cast<float>(event.Get("time").GetNumberAsDouble()), clip.length),
                             event.Get("name").Get<std::string>(), event.Get("argument").Get<std::string>()});
    }
    // Stable, so events at the same time stay in the file's order.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  }

  std::string name_;
  tinygltf::Model file_;
  Asset<Model> model_ = std::make_shared<Model>();
  // By node; -1 for a root.
  std::vector<int> parents_;
  // By node; -1 for one that is not a bone.
  std::vector<int> boneOfNode_;
  // By place in the skin's joint list.
  std::vector<std::uint8_t> boneOfJoint_;
};

}  // namespace

Asset<Model> Model::Load(const std::string& path) {
  const std::string file = path + ".glb";
  return Packs::Exists(file) ? FromBytes(file, Packs::Read(file)) : nullptr;
}

Asset<Model> Model::FromBytes(const std::string& name, std::string_view bytes) {
  try {
    return ModelReader(name, bytes).Read();
  } catch (const std::exception& fault) {
    throw ContentError(name + ": cannot be read as a model: " + fault.what());
  }
}

Box Model::Bounds() const {
  // Starts from a real part, so that a default Box does not widen the result.
  Box bounds = parts.empty() ? Box() : parts.front().mesh.bounds;
  for (const Part& part : parts) bounds = Enclosing(bounds, part.mesh.bounds);
  return bounds;
}

}  // namespace fb
