#pragma once

#include <vector>

#include "platform/render/drawable.h"

namespace fb {

class MeshRenderer;

/// While it is enabled, the meshes of its object and of all below it show as a silhouette through scenery.
class Highlight : public Drawable {
 public:
  void Describe(Description& d) override;
  void WhenCreated() override;
  void Submit(DrawList& list) override;

  Color color{1, 0.85f, 0.5f, 0.65f};

 private:
  std::vector<Ref<MeshRenderer>> renderers_;
};

}  // namespace fb
