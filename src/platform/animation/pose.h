#pragma once

#include <span>
#include <vector>

#include "platform/animation/clip.h"

namespace fb {

/// An additive clip adds how far it has moved from its first keys to the layers below it.
enum class BlendMode { Blend, Additive };

/// Where each bone of a skeleton is, seen from its parent.
class Pose {
 public:
  void Rest(std::span<const Bone> bones);
  /// Bones that the clip has no track for stay as they are.
  void Apply(const Clip& clip, float time, BlendMode mode);
  void MoveTowards(const Pose& other, float share);
  void WriteSkinMatrices(std::span<const Bone> bones, std::vector<Mat4>& matrices) const;

 private:
  /// For each bone, from its own space to the model's: its joint is where it takes the origin.
  void WriteBoneMatrices(std::span<const Bone> bones, std::vector<Mat4>& matrices) const;

  std::vector<BonePose> bones_;
};

}  // namespace fb
