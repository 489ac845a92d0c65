#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace fb {

class Material;
class MeshRenderer;

/// Swaps a model's materials for a see-through set and back.
class FadingModel : public Component {
 public:
  void Describe(Description& d) override;

  void FadeObject();
  void SetDefaultMaterial();

  std::vector<Asset<Material>> m_MaterialDefault;
  std::vector<Asset<Material>> m_MaterialFade;
  Ref<MeshRenderer> m_MyRender;
};

}  // namespace fb
