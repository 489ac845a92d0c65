#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace fb::bake {

/// Bones that are all unturned at rest.
struct Skeleton {
  /// From a map of `name: [parent, x, y, z]`; a root is `name: [x, y, z]`.
  static Skeleton Read(const Data& map);

  /// -1 when there is none.
  int Find(std::string_view name) const;
  /// Throws ContentError, at `asker`, when there is none.
  int Require(std::string_view name, const Data& asker) const;
  /// "handR" for "handL"; a bone in the middle is its own.
  int Opposite(int bone) const;
  /// In the model's space.
  Vec3 RestPosition(int bone) const;

  std::vector<Bone> bones;
};

}  // namespace fb::bake
