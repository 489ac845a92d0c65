/*
 * Holds a loaded object description and builds a new scene object from it at each Instantiate.
 */
#include "platform/scene/object_template.h"

#include "platform/scene/scene_builder.h"

namespace fb {

Asset<ObjectTemplate> ObjectTemplate::Load(const std::string& path) {
  auto description = Assets::Document(path + ".object");
  if (!description) return nullptr;
  // "props/crate" gives the name "crate". Without a slash rfind returns npos, and npos + 1 wraps
  // to 0, so the whole path is the name.
  return std::make_shared<ObjectTemplate>(path.substr(path.rfind('/') + 1), std::move(description));
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const {
  SceneBuilder builder = SceneBuilder::ForObject(name_, *description_);
  builder.ReadFields();
  SceneObject& copy = builder.Root();
  copy.SetParent(parent, false);
  builder.Finish();
  return copy;
}

SceneObject& ObjectTemplate::Instantiate(const Vec3& position, const Quat& rotation) const {
  SceneBuilder builder = SceneBuilder::ForObject(name_, *description_);
  SceneObject& copy = builder.Root();
  // Placed before Finish, so that callbacks run by Finish already see this position and rotation.
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  builder.Finish();
  return copy;
}

}  // namespace fb
