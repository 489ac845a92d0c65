#pragma once

#include "platform/scene/component.h"

namespace fb {

class MeshRenderer;

/// Runs "_Dissolve" of a renderer's materials from 1 down to 0 while `dissolve` is set.
class DissolveObject : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void EveryFrame() override;

  Ref<MeshRenderer> m_Render;
  /// A second, for each material.
  float dissolveSpeed = 0.1f;
  float sliceAmount = 1;
  bool dissolve = false;
  bool m_Done = false;
  /// Optional: what bars the way, and hides the player from the camera, until the dissolve has ended.
  Ref<SceneObject> Collision;

 protected:
  virtual void WhenDissolved() {}
};

}  // namespace fb
