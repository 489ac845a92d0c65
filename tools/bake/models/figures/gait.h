#pragma once

#include "bake/models/figures/pose.h"
#include "platform/content/description.h"

namespace fb::bake {

/// Two steps, laid over a pose, in which a foot on the ground passes exactly at the figure's speed.
struct Gait {
  void Describe(Description& d);
  Vec3 Velocity() const { return FromYaw(heading) * kForward * speed; }
  /// `phase` runs from 0 to 1 in `seconds`.
  void Apply(Pose& pose, float phase, float seconds) const;

  float speed = 0;
  float heading = 0;
  /// The share of the time that a foot is on the ground.
  float contact = 0.55f;
  float stepHeight = 0.1f;
  /// How far the hips sink while a foot carries them; below zero they rise, as in a walk.
  float bounce = 0;
  float twist = 0;
  /// How far the left and the right hand swing.
  Vec2 swing{};
};

}  // namespace fb::bake
