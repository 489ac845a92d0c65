#pragma once

#include "bake/models/triangles.h"
#include "bake/places/plan.h"

namespace fb::bake {

Color Shaded(const Color& color, float brightness);
/// Smooth noise from 0 to 1 with hills about a unit apart.
float Noise(const Vec2& place);

/// The land around and under the walkable areas.
class Terrain {
 public:
  /// How far from the walkable ground anything is built: further than the play camera sees.
  static constexpr float kMargin = 20;

  explicit Terrain(const Plan& plan);

  /// To the nearest walkable ground; negative on it.
  float DistanceToGround(const Vec2& place) const;
  /// The area that holds the place, if any, leaving one out.
  const Area* AreaAt(const Vec2& place, const Area* except = nullptr) const;
  float LandHeight(const Vec2& place) const;
  /// Of the floor where there is one, else of the land.
  float SurfaceHeight(const Vec2& place) const;
  Vec3 FootOf(const PlacedProp& placed) const;
  /// Whether something this tall, standing here, would come between the camera and a fighter.
  bool WouldHide(const Vec3& foot, float height, float radius) const;

  Triangles Land() const;
  Triangles Water() const;

  Rect bounds;

 private:
  Color LandColor(const Vec3& point, float steepness) const;
  template <class Visit>
  void VisitCells(float size, Visit visit) const;

  const Plan& plan_;
};

}  // namespace fb::bake
