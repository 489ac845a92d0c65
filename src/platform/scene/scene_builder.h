#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace fb {

/// Makes the objects that content describes. All of them exist before any field is read, so that any can
/// refer to any; none runs before `Finish`. Throws ContentError. The description must outlive the builder.
class SceneBuilder {
 public:
  /// From a map of named objects.
  static SceneBuilder ForScene(const Data& objects);
  /// From one object.
  static SceneBuilder ForObject(const std::string& name, const Data& object);

  /// Reads the fields, and so loads the assets, of components until this share (0 to 1) is done.
  void ReadFields(float share = 1);
  /// What the components have to say against their values, each with its place in the sources.
  std::vector<std::string> Check() const;
  SceneObject& Root() const { return *objects_.front(); }
  /// Hands the objects to the world, which runs their creation steps.
  void Finish();

 private:
  SceneBuilder() = default;
  void Build(const std::string& name, const Data& description, SceneObject* parent);
  void BuildChildren(const Data& children, SceneObject& parent);
  void AddComponent(SceneObject& object, const Data& fields);

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<std::pair<Component*, const Data*>> components_;
  std::size_t componentsRead_ = 0;
  /// A scene's objects stand under one nameless object while they look each other up.
  bool isScene_ = false;
};

}  // namespace fb
