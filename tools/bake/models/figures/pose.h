#pragma once

#include "bake/models/skeleton.h"

namespace fb::bake {

/// How a figure stands, told by where its hands, weapons and feet are (see docs/content/figures.md).
struct Pose {
  Vec3 hips{}, torso{}, head{};
  Vec3 turn{}, pivot{}, lift{};
  Vec3 handL{}, handR{}, bladeL{}, bladeR{};
  Vec3 footL{}, footR{}, toeL{}, toeR{};
  /// x: how firmly the left hand holds the right hand's weapon; y: how far along it.
  Vec3 grip{};
  /// x: how far the body is let down, or up, onto the ground.
  Vec3 settle{};
  /// The scale of each bone.
  std::vector<Vec3> sizes;
};

/// Hands move in arcs around the shoulders, and a foot that changes its place takes a step.
Pose Blend(const Pose& from, const Pose& to, float t);

/// A figure's named poses. Each sets only some values, so they can be laid over each other.
class PoseBook {
 public:
  PoseBook(const Data& poses, const Skeleton& skeleton) : poses_(poses), skeleton_(skeleton) {}

  /// The pose named "rest".
  Pose Rest() const;
  /// Takes a map of values, a name, "~name" (mirrored), "+name" (added) or a list of those.
  void Apply(Pose& pose, const Data& change, bool mirrored = false, bool added = false) const;

 private:
  void ApplyNamed(Pose& pose, const Data& name, bool mirrored, bool added) const;
  void ApplySizes(Pose& pose, const Data& sizes) const;

  const Data& poses_;
  const Skeleton& skeleton_;
};

}  // namespace fb::bake
