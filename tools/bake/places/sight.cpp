#include "bake/places/sight.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

namespace fb::bake {
namespace {

/// Hidden means hidden up to here, in metres above the ground: about the belt of a fighter.
constexpr float kMiddle = 0.9f;
/// The line of sight rises between these for each metre towards the camera, in every view of play.
constexpr float kFlattest = 0.75f, kSteepest = 1.0f;
/// From a fighter to the camera, along the ground.
constexpr float kCameraReach = 9.5f;

/// Joins the faces that share a corner; each face ends up pointing at the first of its piece.
class Pieces {
 public:
  explicit Pieces(std::size_t count) : first_(count) { std::iota(first_.begin(), first_.end(), 0); }

  std::size_t FirstOf(std::size_t face) {
    while (first_[face] != face) face = first_[face] = first_[first_[face]];
    return face;
  }
  void Join(std::size_t a, std::size_t b) { first_[FirstOf(a)] = FirstOf(b); }

 private:
  std::vector<std::size_t> first_;
};

/// Whether the line of sight to a fighter standing at `place` can pass through the box.
bool Crosses(const Box& box, const Vec2& place, float ground) {
  const float nearest = std::max(0.0f, place.y - box.Max().z);
  const float furthest = std::min(kCameraReach, place.y - box.Min().z);
  if (furthest < nearest) return false;
  const float middle = ground + kMiddle;
  return middle + nearest * kFlattest < box.Max().y && middle + furthest * kSteepest > box.Min().y;
}

}  // namespace

std::vector<Box> PiecesOf(const Triangles& faces) {
  Pieces pieces(faces.size());
  std::map<std::array<long, 3>, std::size_t> faceAt;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    for (const Corner& corner : faces[i].corners) {
      const auto [found, isNew] = faceAt.try_emplace(Millimetres(corner.position), i);
      if (!isNew) pieces.Join(i, found->second);
    }
  }
  std::map<std::size_t, Triangles> byPiece;
  for (std::size_t i = 0; i < faces.size(); ++i) byPiece[pieces.FirstOf(i)].push_back(faces[i]);
  std::vector<Box> boxes;
  for (const auto& [first, piece] : byPiece) boxes.push_back(BoundsOf(piece));
  return boxes;
}

bool BlocksSight(const Terrain& terrain, const Box& box) {
  const Vec3 low = box.Min(), high = box.Max();
  for (const float x : {low.x, box.center.x, high.x}) {
    for (float z = low.z; z <= high.z + kCameraReach; z += 0.5f) {
      const Vec2 place(x, z);
      const Area* area = terrain.AreaAt(place);
      if (area && area->floor.pattern != Floor::Pattern::none && Crosses(box, place, area->HeightAt(place)))
        return true;
    }
  }
  return false;
}

}  // namespace fb::bake
