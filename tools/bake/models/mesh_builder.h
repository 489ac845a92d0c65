#pragma once

#include "bake/models/fields.h"
#include "bake/models/skeleton.h"
#include "bake/models/triangles.h"
#include "platform/math/random.h"

namespace fb::bake {

/// Turns a tree of nodes into triangles (see docs/content/models.md). Throws ContentError.
class MeshBuilder {
 public:
  explicit MeshBuilder(Skeleton skeleton = {}) : skeleton_(std::move(skeleton)) {}

  /// A node, or a list of nodes.
  Triangles Build(const Data& node);

 private:
  /// What a node hands down to its parts.
  struct Style {
    Color color;
    int bone = 0;
  };

  Triangles Build(const Data& node, Style style, RandomSource& random);
  Triangles BuildCopy(Fields& node, const Style& style, RandomSource& random);
  void AddMirrored(Triangles& triangles, const Data& axis, bool swapBones) const;

  Skeleton skeleton_;
};

}  // namespace fb::bake
