/*
 * Makes the triangles of a node's shape with the builder that a table lists under the shape's
 * name. Solids are described as rings with equal numbers of points, which `Loft` joins into bands,
 * caps at both ends and turns to face outward. Sheets and lathe arcs join rows of points without
 * caps and get back faces, while a patch is one polygon. Where steps can name colours, a colour
 * holds until the next one, and its alpha stays the node's.
 */
#include "bake/models/shapes.h"

#include <algorithm>
#include <cmath>

namespace fb::bake {
namespace {

/// One cross-section of a solid.
struct Ring {
  Points points;
  /// Of the band up to the next ring.
  Color color;
};

// Repeats the first point, so that a band also covers the side from the last point back to the
// first.
Points Closed(Points points) {
  points.push_back(points.front());
  return points;
}

/// The closed solid through the rings, whichever way they run.
Triangles Loft(const std::vector<Ring>& rings) {
  Triangles solid;
  for (std::size_t i = 1; i < rings.size(); ++i)
    AddBand(solid, Closed(rings[i - 1].points), Closed(rings[i].points), rings[i - 1].color);
  AddPolygon(solid, {rings[0].points.rbegin(), rings[0].points.rend()}, rings[0].color);
  // No band starts at the last ring, so its colour shows on this cap only.
  AddPolygon(solid, rings.back().points, rings.back().color);
  // The signed volume is negative when the faces look inward, so builders may list their points
  // either way round.
  if (VolumeOf(solid) < 0) TurnInsideOut(solid);
  return solid;
}

Color ColorAt(const std::vector<Data>& row, std::size_t index, const Color& before) {
  return index < row.size() ? ReadAs<Color>(row[index]).WithAlpha(before.a) : before;
}

int SidesOf(Fields& node, int fallback) { return std::max(3, node.Get("sides", fallback)); }

Vec3 Around(float degrees, float radius, float y) {
  return {std::sin(Radians(degrees)) * radius, y, std::cos(Radians(degrees)) * radius};
}

/// One side faces +Z.
Points Circle(int sides, float radius, float y) {
  Points points;
  // The half step puts a side, not a corner, at 0 degrees: four sides have corners at 45, 135, 225
  // and 315. The radius reaches the corners, so a radius of 1 makes that square 1.41 wide.
  for (int i = 0; i < sides; ++i) points.push_back(Around((i + 0.5f) * 360 / sides, radius, y));
  return points;
}

// Gives four points without a cut and eight with one, so the rings of one solid must either all
// have a cut or all have none.
Points Rectangle(const Vec2& half, float y, float cut) {
  const float x = half.x, z = half.y;
  if (cut == 0) return {{x, y, z}, {x, y, -z}, {-x, y, -z}, {-x, y, z}};
  return {{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z},  {x - cut, y, -z},
          {cut - x, y, -z}, {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}};
}

Triangles BoxShape(const Data& data, Fields& node, Color color) {
  const Vec3 size = ReadAs<Vec3>(data), taper = node.Get("taper", Vec3(1));
  const float bevel = node.Get("bevel", 0.f);
  const Vec2 base = Vec2(size.x, size.z) / 2.f, top = base * Vec2(taper.x, taper.z);
  std::vector<Ring> rings{{Rectangle(base, 0, bevel), color}, {Rectangle(top, size.y - bevel, bevel), color}};
  // With a size of 1 and a bevel of 0.1, the rings have half widths of 0.5, 0.5 and 0.4 at heights
  // 0, 0.9 and 1. The top's cut is smaller but not zero, so it keeps eight points.
  if (bevel > 0) rings.push_back({Rectangle(top - bevel, size.y, bevel / 2), color});
  return Loft(rings);
}

/// A two-sided slice of a turned shape.
Triangles LatheArc(const std::vector<Data>& profile, const Vec2& arc, int sides, Color color) {
  Triangles sheet;
  Points lower;
  for (const Data& step : profile) {
    const auto& row = ListOf(step, 2, 3);
    Points upper;
    // An open arc needs one point more than it has sides: 0 to 90 degrees in three sides gives 0,
    // 30, 60 and 90.
    for (int i = 0; i <= sides; ++i)
      upper.push_back(Around(Lerp(arc.x, arc.y, 1.f * i / sides), row[0].AsFloat(), row[1].AsFloat()));
    AddBand(sheet, lower, upper, color);
    color = ColorAt(row, 2, color);
    lower = upper;
  }
  return WithBackFaces(sheet);
}

Triangles Lathe(const Data& data, Fields& node, Color color) {
  const int sides = SidesOf(node, 8);
  if (const Data* arc = node.Find("arc")) return LatheArc(ListOf(data, 2), ReadAs<Vec2>(*arc), sides, color);
  std::vector<Ring> rings;
  for (const Data& step : ListOf(data, 2)) {
    const auto& row = ListOf(step, 2, 3);
    color = ColorAt(row, 2, color);
    rings.push_back({Circle(sides, row[0].AsFloat(), row[1].AsFloat()), color});
  }
  return Loft(rings);
}

Triangles Ball(const Data& data, Fields& node, Color color) {
  // Six sides give four bands, with rings at heights -1, -0.71, 0, 0.71 and 1 before scaling.
  const int sides = SidesOf(node, 6), bands = sides / 2 + 1;
  std::vector<Ring> rings;
  for (int i = 0; i <= bands; ++i) {
    const float angle = kPi * i / bands;
    // The sine of a rounded pi isn't quite 0, so the top's radius is set to 0 to bring its points
    // together.
    rings.push_back({Circle(sides, i == bands ? 0 : std::sin(angle), -std::cos(angle)), color});
  }
  Triangles ball = Loft(rings);
  Transform(ball, Compose(kZero, kNoRotation, ReadAs<Vec3>(data)));
  return ball;
}

// Also checks each row's length, on which `Sweep` relies when it reads the radius and colour from
// the fourth and fifth values.
Points Spine(const Data& data) {
  Points spine;
  for (const Data& step : ListOf(data, 2)) {
    const auto& row = ListOf(step, 3, 5);
    spine.emplace_back(row[0].AsFloat(), row[1].AsFloat(), row[2].AsFloat());
  }
  return spine;
}

/// The unit vector square to `along` that is nearest to `hint`.
Vec3 Across(const Vec3& along, const Vec3& hint) {
  // Little is left of a hint that runs almost along the line: under 0.1 means within about 6
  // degrees for unit vectors. Its direction would be unsteady, so the up axis takes over.
  const Vec3 across = hint - along * Dot(hint, along);
  return Normalized(Length(across) > 0.1f ? across : Cross(along, kUp));
}

Points Ellipse(int sides, const Vec3& center, const Vec3& first, const Vec3& second) {
  Points points;
  for (int i = 0; i < sides; ++i)
    points.push_back(center + first * std::cos(2 * kPi * i / sides) + second * std::sin(2 * kPi * i / sides));
  return points;
}

Triangles Sweep(const Data& data, int sides, float flat, float radius, Color color) {
  const Points spine = Spine(data);
  std::vector<Ring> rings;
  Vec3 side = kRight;
  for (std::size_t i = 0; i < spine.size(); ++i) {
    const auto& row = data.Items()[i].Items();
    // The direction runs from the point before to the point after; at either end the point itself
    // stands in for the missing neighbour.
    const Vec3 along = Normalized(spine[std::min(i + 1, spine.size() - 1)] - spine[i == 0 ? 0 : i - 1]);
    // Starting from the previous ring's side keeps rings from twisting against each other along a
    // bend.
    side = Across(along, side);
    if (row.size() > 3) radius = row[3].AsFloat();
    color = ColorAt(row, 4, color);
    // `flat` narrows one axis only: a radius of 0.05 with a `flat` of 0.3 gives half widths of
    // 0.015 and 0.05.
    rings.push_back({Ellipse(sides, spine[i], side * radius * flat, Cross(along, side) * radius), color});
  }
  return Loft(rings);
}

Triangles Tube(const Data& data, Fields& node, Color color) {
  return Sweep(data, SidesOf(node, 6), node.Get("flat", 1.f), 0.05f, color);
}

Triangles Blade(const Data& data, Fields& node, Color color) {
  return Sweep(data, 4, node.Get("flat", 0.3f), 0.05f, color);
}

Triangles Extrude(const Data& outline, const Color& color, auto place) {
  std::vector<Ring> rings(2, {{}, color});
  for (const Data& point : ListOf(outline, 3)) {
    for (const int end : {0, 1}) rings[end].points.push_back(place(ReadAs<Vec2>(point), end));
  }
  return Loft(rings);
}

Triangles Prism(const Data& data, Fields& node, Color color) {
  const float height = node.Get("height", 1.f);
  return Extrude(data, color, [&](Vec2 p, int end) { return Vec3(p.x, height * end, p.y); });
}

Triangles Plate(const Data& data, Fields& node, Color color) {
  const float depth = node.Get("depth", 0.05f);
  return Extrude(data, color, [&](Vec2 p, int end) { return Vec3(p, depth * (end - 0.5f)); });
}

/// A rectangle whose corners are lifted.
Points Eaves(const Vec2& half, float y, float lift) {
  const Points corners = Closed(Rectangle(half, y, 0));
  Points points;
  for (int i = 0; i < 4; ++i) {
    points.push_back(corners[i] + kUp * lift);
    // Only the corners rise; the points at a fifth and four fifths keep the middle of each side
    // straight. They are added even without lift, so a roof's rings all have 12 points.
    for (const float t : {0.2f, 0.8f}) points.push_back(Lerp(corners[i], corners[i + 1], t));
  }
  return points;
}

Triangles Roof(const Data& data, Fields& node, Color color) {
  const Vec3 size = ReadAs<Vec3>(data);
  const Vec2 eaves = Vec2(size.x, size.z) / 2.f, ridge(eaves.x * node.Get("ridge", 0.5f), 0);
  const float curl = node.Get("curl", 0.15f * size.y), thickness = node.Get("thickness", 0.12f);
  // The underside begins flat and slightly inset. Its outer edge takes the same lift as the first
  // ring above it, so the rim is equally thick all round.
  std::vector<Ring> rings{{Eaves(eaves * 0.9f, -thickness, 0), color},
                          {Eaves(eaves, -thickness, curl), color}};
  // The power makes the slope shallow at the eaves and steep at the ridge: for a height of 2 these
  // rings lie at 0, 0.33, 1.05 and 2. The last has no depth and forms the ridge line.
  for (const float t : {0.f, 0.3f, 0.65f, 1.f})
    rings.push_back({Eaves(Lerp(eaves, ridge, t), size.y * std::pow(t, 1.5f), t == 0 ? curl : 0), color});
  return Loft(rings);
}

Triangles Sheet(const Data& data, Fields&, Color color) {
  Triangles sheet;
  Points lower;
  for (const Data& row : ListOf(data, 2)) {
    const auto upper = ReadAs<Points>(row);
    if (!lower.empty() && upper.size() != lower.size())
      row.Fail("every row needs as many points as the first");
    AddBand(sheet, lower, upper, color);
    lower = upper;
  }
  return WithBackFaces(sheet);
}

/// A flat outline on the ground, seen from above only.
Triangles Patch(const Data& data, Fields&, Color color) {
  Points outline;
  for (const Data& point : ListOf(data, 3)) {
    const auto p = ReadAs<Vec2>(point);
    outline.emplace_back(p.x, 0, p.y);
  }
  Triangles patch;
  AddPolygon(patch, outline, color);
  // The outline is flat, so the first triangle's direction stands for the whole patch.
  if (!patch.empty() && patch[0].AreaNormal().y < 0) TurnInsideOut(patch);
  return patch;
}

constexpr std::pair<std::string_view, Triangles (*)(const Data&, Fields&, Color)> kShapes[] = {
    {"box", BoxShape}, {"lathe", Lathe}, {"ball", Ball}, {"tube", Tube},   {"blade", Blade},
    {"prism", Prism},  {"plate", Plate}, {"roof", Roof}, {"sheet", Sheet}, {"patch", Patch}};

}  // namespace

// A node without a shape gives no triangles, so it can serve just to group parts. If it names
// several shapes, the first in the table's order is built.
Triangles BuildShape(Fields& node, const Color& color) {
  for (const auto& [name, build] : kShapes) {
    if (const Data* data = node.Find(name)) return build(*data, node, color);
  }
  return {};
}

}  // namespace fb::bake
