#pragma once

#include "platform/engine.h"
#include "platform/scene/component.h"
#include "preview/options.h"

namespace fb {
class Camera;
}

namespace fb::preview {

class Caption;

/// A world that holds only what can be seen of the content, and collects pictures of it.
class Stage {
 public:
  Stage(const Options& options, IVec2 usualSize);

  /// A floor with a line at every metre, and light.
  void AddStudio();
  SceneObject& AddModel(const std::string& path);
  SceneObject& AddTemplate(const std::string& path);
  void AddScene(const std::string& name);

  /// Fills the picture with the box, seen from a named side, unless the options place the camera.
  void Frame(const Box& box, const std::string& view);
  void LookFrom(const Vec3& eye, const Vec3& target, float fieldOfView);
  void Run(float seconds);
  void Shoot(const std::string& caption);
  void SaveSheet(int usualColumns) const;

 private:
  const Options& options_;
  Engine engine_;
  Ref<Camera> camera_;
  Ref<Caption> caption_;
  std::vector<std::shared_ptr<Texture>> pictures_;
};

/// Around the models of the object and all below it, at rest; a fighter's size when there are none.
Box BoundsOf(const SceneObject& object);

}  // namespace fb::preview
