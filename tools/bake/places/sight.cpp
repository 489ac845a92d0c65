#include "bake/places/sight.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <numeric>

namespace fb::bake {
namespace {

/// Hidden means hidden up to here, in metres above the ground: about the belt of a fighter.
constexpr float kMiddle = 0.9f;
/// The camera glides to nine tenths of its offset from the fighter.
constexpr float kShareOfOffset = 0.9f;
/// Metres that the camera trails a running fighter by: the run of 5.5 m/s over its glide of 4 a second.
constexpr float kTrail = 1.4f;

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
bool Crosses(const SightBand& band, const Box& box, const Vec2& place, float ground) {
  const float nearest = std::max(0.0f, place.y - box.Max().z);
  const float furthest = std::min(band.reach, place.y - box.Min().z);
  if (furthest < nearest) return false;
  const float middle = ground + kMiddle;
  return middle + nearest * band.flattest < box.Max().y && middle + furthest * band.steepest > box.Min().y;
}

/// Every view stands behind the fighter, towards -Z, and above its middle.
void Require(bool holds, const Vec3& view) {
  if (!holds)
    throw ContentError(fmt::format("the camera view [{}, {}, {}] does not look along +Z from above a fighter",
                                   view.x, view.y, view.z));
}

}  // namespace

SightBand SightBand::Of(const std::vector<Vec3>& views) {
  SightBand band{0, std::numeric_limits<float>::max(), 0};
  for (const Vec3& view : views) {
    const Vec3 camera = view * kShareOfOffset;
    const float back = -camera.z, rise = camera.y - kMiddle;
    Require(camera.x == 0 && back > 0 && rise > 0, view);
    // Trailing a fighter who runs away from it, the camera stands further back and sees flatter; one who
    // runs towards it brings it nearer, and steeper, though never closer than half its way.
    band.reach = std::max(band.reach, back + kTrail);
    band.flattest = std::min(band.flattest, rise / (back + kTrail));
    band.steepest = std::max(band.steepest, rise / std::max(back - kTrail, back / 2));
  }
  return band;
}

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

bool BlocksSight(const Terrain& terrain, const SightBand& band, const Box& box) {
  const Vec3 low = box.Min(), high = box.Max();
  for (const float x : {low.x, box.center.x, high.x}) {
    for (float z = low.z; z <= high.z + band.reach; z += 0.5f) {
      const Vec2 place(x, z);
      const Area* area = terrain.AreaAt(place);
      if (area && area->floor.pattern != Floor::Pattern::none &&
          Crosses(band, box, place, area->HeightAt(place)))
        return true;
    }
  }
  return false;
}

}  // namespace fb::bake
