/*
 * Splits a body along a plane: triangles of the bones in `through` are clipped, those of other
 * bones are kept or dropped whole, and the open ends are closed with a wound per cut bone.
 * Clipping collects the new edges in a rim, two points for each, which the wound then reads in
 * pairs.
 */
#include "bake/models/figures/cut.h"

#include <algorithm>
#include <map>

namespace fb::bake {
namespace {

constexpr Color kWound{0.62f, 0.08f, 0.13f, 0.7f};

float Height(const Cut& cut, const Vec3& point) { return Dot(cut.normal, point) - cut.distance; }
bool GoesThrough(const Cut& cut, int bone) { return std::ranges::count(cut.through, bone) > 0; }

bool KeepsWhole(const Cut& cut, int bone, const Skeleton& skeleton) {
  const int parent = skeleton.bones[bone].parent;
  // Climbs until the parent is cut or missing; the side of that joint decides for the chain below
  // it.
  if (parent < 0 || GoesThrough(cut, parent)) return Height(cut, skeleton.RestPosition(bone)) > 0;
  return KeepsWhole(cut, parent, skeleton);
}

/// The two ends of a new edge are added to `rim`.
void AddClipped(Triangles& piece, Points& rim, const Triangle& triangle, const Cut& cut) {
  std::vector<Corner> kept;
  for (int i = 0; i < 3; ++i) {
    const Corner &from = triangle.corners[i], &to = triangle.corners[(i + 1) % 3];
    const float start = Height(cut, from.position), end = Height(cut, to.position);
    if (start > 0) kept.push_back(from);
    if ((start > 0) == (end > 0)) continue;
    // Heights of 0.3 and -0.1 put the new corner at 0.3 / 0.4 = 0.75 of the way. Apart from its
    // position it is a copy of `from`.
    kept.emplace_back(from).position =
        rim.emplace_back(Lerp(from.position, to.position, start / (start - end)));
  }
  for (std::size_t i = 2; i < kept.size(); ++i) piece.push_back({{kept[0], kept[i - 1], kept[i]}});
}

/// A fan from the rim's middle.
void AddWound(Triangles& piece, const Points& rim, int bone, const Vec3& inwards) {
  Vec3 middle{};
  for (const Vec3& point : rim) middle += point / static_cast<float>(rim.size());
  Triangles wound;
  for (std::size_t i = 0; i < rim.size(); i += 2) {
    // `inwards` points into the piece, so a face turned that way has its corners swapped.
    const bool backwards = Dot(Cross(rim[i] - middle, rim[i + 1] - middle), inwards) > 0;
    AddTriangle(wound, middle, rim[i + backwards], rim[i + !backwards], kWound);
  }
  ForEachCorner(wound, [&](Corner& corner) { corner.bone = bone; });
  Append(piece, wound);
}

}  // namespace

Triangles Cut::Piece(const Triangles& body, const Skeleton& skeleton) const {
  Triangles piece;
  std::map<int, Points> rims;
  for (const Triangle& triangle : body) {
    const int bone = triangle.corners[0].bone;
    if (GoesThrough(*this, bone)) {
      AddClipped(piece, rims[bone], triangle, *this);
    } else if (KeepsWhole(*this, bone, skeleton)) {
      piece.push_back(triangle);
    }
  }
  for (const auto& [bone, rim] : rims) AddWound(piece, rim, bone, normal);
  std::erase_if(piece, [](const Triangle& triangle) { return triangle.AreaNormal() == kZero; });
  return piece;
}

}  // namespace fb::bake
