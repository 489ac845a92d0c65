#pragma once

#include "platform/scene/component.h"

namespace fb {

class Animator;
class AudioSource;
class MeshRenderer;
struct Material;

/// The cut body that takes an enemy's place after a critical hit. It falls, lies a while and fades away.
class ComponentChoppedBody : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;

  void Activate(SceneObject& victim);
  void Deactivate() {}

  /// Without it the body stays for the rest of the level.
  Asset<Material> TransparentMaterial;
  Asset<Material> DiffuseMaterial;
  Ref<Animator> Anims;
  Ref<AudioSource> Audio;
  Ref<MeshRenderer> Renderer;

 private:
  Sequence Fadeout(float delay);
};

}  // namespace fb
