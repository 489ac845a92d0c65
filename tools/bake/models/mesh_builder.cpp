/*
 * Builds a node's triangles by recursion: each copy gets its shape, then its parts, then a finish
 * over both, and is placed; the copies together are then moved to their bone and mirrored. Colour
 * and bone pass down to the parts. Each node draws from a random source of its own, seeded by its
 * parent's unless it names a seed.
 */
#include "bake/models/mesh_builder.h"

#include "bake/models/copies.h"
#include "bake/models/finish.h"
#include "bake/models/shapes.h"

namespace fb::bake {
namespace {

Color ColorOf(Fields& node, const Color& inherited, RandomSource& random) {
  // Glow is kept as missing alpha: 0.25 gives an alpha of 0.75. It replaces whatever alpha the
  // chosen colour has.
  const float alpha = 1 - node.Get("glow", 1 - inherited.a);
  const Data* choice = node.Find("colors");
  if (!choice) return node.Get("color", inherited).WithAlpha(alpha);
  const auto& colors = ListOf(*choice, 1);
  return ReadAs<Color>(colors[random.Int(0, static_cast<int>(colors.size()))]).WithAlpha(alpha);
}

}  // namespace

Triangles MeshBuilder::Build(const Data& node) {
  RandomSource random(1);
  return Build(node, {}, random);
}

Triangles MeshBuilder::Build(const Data& data, Style style, RandomSource& outerRandom) {
  Triangles all;
  if (data.IsNull() || data.IsList()) {
    for (const Data& part : data.Items()) Append(all, Build(part, style, outerRandom));
    return all;
  }
  Fields node(data);
  // The outer draw happens even when `seed` is given, so a seed set on one node doesn't change its
  // siblings.
  RandomSource random(node.Get("seed", outerRandom.Int(0, 1 << 30)));
  if (const Data* bone = node.Find("bone")) style.bone = skeleton_.Require(bone->AsText(), *bone);
  for (const Mat4& placement : PlaceCopies(node, random)) {
    Triangles copy = BuildCopy(node, style, random);
    Transform(copy, placement);
    Append(all, copy);
  }
  const bool bound = node.Find("bone") != nullptr;
  // Comes before mirroring, so that a joint at x = 0.2 has its image at -0.2.
  if (bound) Transform(all, Compose(skeleton_.RestPosition(style.bone), kNoRotation, Vec3(1)));
  for (const Data& axis : node.Get("mirror", std::vector<Data>{})) AddMirrored(all, axis, bound);
  node.RejectTheRest();
  return all;
}

Triangles MeshBuilder::BuildCopy(Fields& node, const Style& inherited, RandomSource& random) {
  const Style style{ColorOf(node, inherited.color, random), inherited.bone};
  Triangles triangles = BuildShape(node, style.color);
  // Has to come before the parts are added, as they may have bones of their own.
  ForEachCorner(triangles, [&](Corner& corner) { corner.bone = style.bone; });
  if (const Data* parts = node.Find("parts")) {
    for (const Data& part : parts->Items()) Append(triangles, Build(part, style, random));
  }
  Finish(triangles, node, random);
  return triangles;
}

void MeshBuilder::AddMirrored(Triangles& triangles, const Data& axis, bool swapBones) const {
  const bool sideways = axis.AsText() == "x";
  if (!sideways && axis.AsText() != "z") axis.Fail("x or z is expected");
  Triangles image = triangles;
  Transform(image, Compose(kZero, kNoRotation, sideways ? Vec3(-1, 1, 1) : Vec3(1, 1, -1)));
  if (swapBones) ForEachCorner(image, [&](Corner& corner) { corner.bone = skeleton_.Opposite(corner.bone); });
  Append(triangles, image);
}

}  // namespace fb::bake
