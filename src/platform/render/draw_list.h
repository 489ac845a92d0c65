#pragma once

#include <span>
#include <vector>

#include "platform/render/frustum.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace fb {

class Camera;

/// In the order of drawing. Silhouettes come before the figures so that only scenery hides them.
enum class DrawPass { Scenery, Silhouettes, Figures, Sky, Decals, Blended, Sprites, OnTop };

/// One draw call, or two with an outline.
struct DrawItem {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  const Texture* texture = nullptr;
  Mat4 matrix{1};
  std::span<const Mat4> skin;
  Color color;
  /// 0 whole, 1 gone.
  float dissolved = 0;
  Box bounds;
  /// Of the mesh's corners; a count of -1 takes all.
  int first = 0, count = -1;
  DrawPass pass = DrawPass::Scenery;
  float order = 0;
};

struct GlowItem {
  Vec3 position;
  float range;
  Vec3 color;
  /// From the middle of the view.
  float distance = 0;
};

/// A flat picture in the world. Its corners lie at `center` plus and minus `right` and `up`.
struct SpriteQuad {
  Vec3 center, right, up;
  Color color;
  Rect uv{0, 0, 1, 1};
};

struct SpriteStyle {
  const Texture* texture = nullptr;
  bool additive = false;
  bool onTop = false;
};

/// What one camera sees, in the order in which it is drawn.
class DrawList {
 public:
  static constexpr std::size_t kMostGlows = 6;

  void Gather(const Camera& camera);

  bool Sees(const Box& bounds) const { return frustum_.Touches(bounds); }
  const Vec3& Eye() const { return eye_; }
  const Vec3& Right() const { return right_; }
  const Vec3& Up() const { return up_; }
  const Vec3& Forward() const { return forward_; }
  const Mat4& ViewProjection() const { return viewProjection_; }

  /// In the pass that its material calls for.
  void Add(DrawItem item);
  void AddSilhouette(DrawItem item, const Color& color);
  void AddSky(const Color& zenith, float radius);
  /// Neighbours of one style are one draw call.
  void AddSprite(const SpriteStyle& style, const SpriteQuad& quad);
  void AddGlow(GlowItem glow);

  std::span<const DrawItem> Items() const { return items_; }
  std::span<const GlowItem> Glows() const { return glows_; }

 private:
  void LookThrough(const Camera& camera);
  void KeepNearestGlows();

  Mat4 viewProjection_{1};
  Frustum frustum_;
  Vec3 eye_{}, right_{}, up_{}, forward_{};
  std::vector<DrawItem> items_;
  std::vector<GlowItem> glows_;
  Mesh sprites_;
  Mesh sky_;
};

}  // namespace fb
