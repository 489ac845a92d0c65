#pragma once

#include <limits>
#include <span>

#include "platform/scene/component.h"

namespace fb {

/// Looks along its object's forward. Cameras draw in the order of their depth, each over the one before.
class Camera : public Component {
 public:
  /// The live camera of least depth that is no overlay; empty when there is none.
  static Ref<Camera> Main();
  /// In the order of drawing.
  static std::span<Camera* const> Live();

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenEnabled() override;
  void WhenDisabled() override;

  /// Screen points are pixels from the lower left corner.
  Ray ScreenPointToRay(const Vec2& point) const;
  /// z is the distance in front of the camera.
  Vec3 WorldToScreen(const Vec3& point) const;
  Mat4 View() const;
  Mat4 Projection() const;

  /// Degrees from the bottom of the screen to its top.
  float fieldOfView = 45;
  float nearPlane = 0.3f;
  float farPlane = 120;
  bool orthographic = false;
  /// Half the height that an orthographic camera sees.
  float orthographicSize = 5;
  /// Keeps the picture of the cameras before it.
  bool overlay = false;
  int depth = 0;
  /// Draws an overlay among the canvases: over the world's canvases and the screen's of a lower order, under
  /// the rest. At its least it lies under every canvas; too high a value lets the sprites hide the panels.
  int overCanvasesBelow = std::numeric_limits<int>::min();
  /// All but the sprite overlay's.
  LayerMask layers{~(1u << 5)};
  /// Seen where the scene has no Lighting.
  Color background = kBlack;
};

}  // namespace fb
