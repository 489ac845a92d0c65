#pragma once

#include "platform/render/drawable.h"
#include "platform/render/texture.h"

namespace fb {

/// An unlit picture in the world, centred on its object, in the object's XY plane.
class SpriteRenderer : public Drawable {
 public:
  void Describe(Description& d) override;
  void Submit(DrawList& list) override;

  Asset<Texture> sprite;
  Color color;
  /// Zero gives a unit for every 100 pixels.
  Vec2 size{};
  bool faceCamera = false;
  bool additive = false;
  /// Drawn over everything.
  bool onTop = false;
};

}  // namespace fb
