/*
 * Works out the placements of a node's copies as a list of matrices. PlaceCopies starts with the
 * node's own placement and multiplies the list by one pattern after another, so a later pattern
 * repeats the whole group that the earlier ones made. Jitter comes last and shifts each finished
 * copy on its own.
 */
#include "bake/models/copies.h"

namespace fb::bake {
namespace {

using Placements = std::vector<Mat4>;

Mat4 Moved(const Vec3& offset, float yaw = 0) { return Compose(offset, FromYaw(yaw), Vec3(1)); }

int CountOf(const Data& count) {
  if (count.AsInt() < 1) count.Fail("at least one copy is expected");
  return count.AsInt();
}

// The counts multiply: 2 outer and 3 inner placements give 6.
Placements Combined(const Placements& outer, const Placements& inner) {
  Placements all;
  for (const Mat4& a : outer) {
    for (const Mat4& b : inner) all.push_back(a * b);
  }
  return all;
}

/// [count, step], or several such pairs in a row for a grid.
Placements Rows(const Data& data) {
  const auto& items = ListOf(data, 2);
  if (items.size() % 2 != 0) data.Fail("pairs of a count and a step are expected");
  // The grid starts as a single identity, and each pair multiplies it. [3, [2, 0, 0], 2, [0, 0,
  // 5]] gives x = 0, 2, 4 at z = 0 and again at z = 5. Copy 0 of a row has no offset, so the
  // original place stays occupied.
  Placements grid{Mat4(1)};
  for (std::size_t pair = 0; pair < items.size(); pair += 2) {
    Placements row;
    for (int i = 0; i < CountOf(items[pair]); ++i)
      row.push_back(Moved(ReadAs<Vec3>(items[pair + 1]) * (1.f * i)));
    grid = Combined(row, grid);
  }
  return grid;
}

/// A count, or [count, first yaw, last yaw].
Placements Ring(const Data& data) {
  const bool whole = data.IsScalar();
  const int count = CountOf(whole ? data : ListOf(data, 3, 3)[0]);
  const float first = whole ? 0 : data.Items()[1].AsFloat();
  // A full ring divides by the count, as its end falls on its start: 4 copies stand at 0, 90, 180
  // and 270. An arc includes both ends, so [3, -30, 30] gives -30, 0 and 30. The max keeps a
  // single copy from dividing by zero and leaves it at the first yaw.
  const float step = whole ? 360.f / count : (data.Items()[2].AsFloat() - first) / std::max(1, count - 1);
  Placements ring;
  for (int i = 0; i < count; ++i) ring.push_back(Moved(kZero, first + step * i));
  return ring;
}

/// Rows of [x, y, z, yaw, scale]; the last two may be left out.
Placements Places(const Data& data) {
  Placements places;
  for (const Data& place : ListOf(data, 1)) {
    const auto& row = ListOf(place, 3, 5);
    const auto number = [&](std::size_t i, float fallback) {
      return i < row.size() ? row[i].AsFloat() : fallback;
    };
    places.push_back(
        Compose({number(0, 0), number(1, 0), number(2, 0)}, FromYaw(number(3, 0)), Vec3(number(4, 1))));
  }
  return places;
}

/// [count, size of the box around the origin].
Placements Scatter(const Data& data, RandomSource& random) {
  const auto& items = ListOf(data, 2, 2);
  Placements places;
  // The size is halved because RandomOffset reaches to both sides: a width of 4 gives -2 to 2.
  for (int i = 0; i < CountOf(items[0]); ++i)
    places.push_back(Moved(RandomOffset(ReadAs<Vec3>(items[1]) / 2.f, random)));
  return places;
}

Mat4 Jitter(const Data& data, RandomSource& random) {
  Fields jitter(data);
  const Data* turn = jitter.Find("turn");
  const Vec3 offset = RandomOffset(jitter.Get("at", Vec3(0)), random);
  const Vec3 angles = RandomOffset(turn ? ReadAngles(*turn) : kZero, random);
  // One random number serves all three axes, so equal reaches keep the copy's proportions: a reach
  // of 0.1 and a draw of 0.5 scale it by 1.05.
  const Vec3 scale = 1.f + jitter.Get("scale", Vec3(0)) * random.Float(-1, 1);
  // This must follow the last read, since fields not asked for by then are rejected.
  jitter.RejectTheRest();
  return Compose(offset, FromEuler(angles), scale);
}

}  // namespace

std::vector<Mat4> PlaceCopies(Fields& node, RandomSource& random) {
  Placements all{node.Placement()};
  // The order of these steps is part of the result: a ring is made first and then repeated as a
  // whole, not the other way round.
  if (const Data* ring = node.Find("ring")) all = Combined(Ring(*ring), all);
  if (const Data* rows = node.Find("repeat")) all = Combined(Rows(*rows), all);
  if (const Data* scatter = node.Find("scatter")) all = Combined(Scatter(*scatter, random), all);
  if (const Data* places = node.Find("places")) all = Combined(Places(*places), all);
  if (const Data* jitter = node.Find("jitter")) {
    // Multiplying from the right applies the jitter within the copy's own placement, and each copy
    // draws new numbers.
    for (Mat4& placement : all) placement *= Jitter(*jitter, random);
  }
  return all;
}

Vec3 RandomOffset(const Vec3& reach, RandomSource& random) {
  // Braces fix the order of evaluation, so the numbers are drawn for x, y and z in turn.
  return reach * Vec3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
}

}  // namespace fb::bake
