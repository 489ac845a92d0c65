#pragma once

#include <map>

#include "bake/places/shadows.h"
#include "bake/places/sight.h"
#include "bake/places/walls.h"
#include "platform/math/random.h"

namespace fb::bake {

/// Stands the props on the terrain: those placed by hand, those along the walls, and those scattered.
class Dresser {
 public:
  Dresser(const Plan& plan, const Terrain& terrain, Shadows& shadows, const SightBand& sight)
      : plan_(plan), terrain_(terrain), shadows_(shadows), band_(sight) {}

  Triangles Dress(const std::vector<Wall>& walls);
  /// Of the pieces that could hide a fighter from the camera, once dressed.
  const std::vector<SightBox>& SightBoxes() const { return sight_; }
  /// Of each prop that stands apart, by its name: in its own axes.
  const std::map<std::string, std::vector<SightBox>>& ApartSightBoxes() const { return apart_; }

 private:
  struct Prop {
    Triangles faces;
    float height = 0;
    float radius = 0;
    std::vector<Box> pieces;
  };

  const Prop& PropOf(const Data& shape);
  void Stand(const Prop& prop, const Vec3& foot, const Quat& turn, const Vec3& scale);
  void Block(const Prop& prop, const Vec3& foot, const Quat& turn, const Vec3& scale);
  void BlockApart(const Prop& prop, const PlacedProp& placement, const Vec3& foot);
  void Place(const PlacedProp& placement);
  void Line(const Wall& wall, const Border& border);
  void Strew(const Scatter& scatter);
  bool HasRoom(const Vec2& place, float radius) const;

  const Plan& plan_;
  const Terrain& terrain_;
  Shadows& shadows_;
  SightBand band_;
  std::map<const Data*, Prop> props_;
  /// Places and radii.
  std::vector<std::pair<Vec2, float>> taken_;
  RandomSource random_;
  Triangles faces_;
  std::vector<SightBox> sight_;
  std::map<std::string, std::vector<SightBox>> apart_;
};

}  // namespace fb::bake
