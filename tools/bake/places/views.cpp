#include "bake/places/views.h"

#include <algorithm>
#include <optional>

#include "platform/content/description.h"

namespace fb::bake {
namespace {

/// Names every scene of the game.
constexpr const char* kSceneIndex = "scenes/index.data.yaml";

bool Inserts(const Data& node, const std::string& place) {
  if (const Data* insert = node.Find("Insert"); insert && insert->IsMap()) {
    const Data* object = insert->Find("object");
    if (object && object->IsScalar() && object->AsText() == place) return true;
  }
  return std::ranges::any_of(node.Items(), [&](const Data& item) { return Inserts(item, place); });
}

/// `path` is a child's name, or names down through children joined by "/".
const Data& ChildAt(const Data& object, std::string_view path) {
  const Data* found = &object;
  for (std::size_t from = 0; from <= path.size();) {
    const std::size_t end = std::min(path.find('/', from), path.size());
    found = &(*found)["children"][path.substr(from, end - from)];
    from = end + 1;
  }
  return *found;
}

/// None for a volume that brings back the fighter's own offset.
std::optional<Vec3> OffsetOf(const Data& object, const Data& trigger) {
  const Data* name = trigger.Find("CameraOffset");
  if (!name || name->IsNull()) return std::nullopt;
  const Data* at = ChildAt(object, name->AsText()).Find("at");
  return at ? ReadAs<Vec3>(*at) : kZero;
}

void Collect(const Data& object, std::vector<Vec3>& views) {
  if (const Data* trigger = object.Find("TriggerCamera")) {
    // One without an offset of its own brings back the fighter's, which is taken below.
    if (const std::optional<Vec3> offset = OffsetOf(object, *trigger)) views.push_back(*offset);
  }
  if (const Data* follower = object.Find("CameraOffsetBehaviour"))
    views.push_back(ReadAs<Vec3>((*follower)["DefaultOffset"]));
  for (const Data& item : object.Items()) Collect(item, views);
}

}  // namespace

std::vector<Vec3> CameraViewsOf(Job& job) {
  std::vector<Vec3> views;
  const Data index = job.Yaml(kSceneIndex);
  for (const Data& name : index.Items()) {
    const Data scene = job.Yaml("scenes/" + name.AsText() + ".scene.yaml");
    if (Inserts(scene, job.Stem())) Collect(scene, views);
  }
  if (views.empty()) throw ContentError(job.Source() + ": no scene shows this place with a camera");
  return views;
}

}  // namespace fb::bake
