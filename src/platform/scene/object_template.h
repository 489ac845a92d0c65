#pragma once

#include <string>

#include "platform/scene/component.h"

namespace fb {

/// An object with its components and children, to be copied in play: `<path>.object.yaml`.
class ObjectTemplate {
 public:
  static Asset<ObjectTemplate> Load(const std::string& path);

  ObjectTemplate(std::string name, std::shared_ptr<const Data> description)
      : name_(std::move(name)), description_(std::move(description)) {}

  /// The creation steps of an active copy run inside the call.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;
  SceneObject& Instantiate(const Vec3& position, const Quat& rotation) const;

 private:
  std::string name_;
  std::shared_ptr<const Data> description_;
};

}  // namespace fb
