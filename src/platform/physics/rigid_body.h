#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace fb {

/// Lets the box or sphere of its object fall and tumble among the solid colliders that stand when it starts.
class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  void Describe(Description& d) override { d.Field("mass", mass); }
  void Check(ContentCheck& check) const override;
  void WhenDisabled() override;
  void EveryPhysicsStep() override;

  /// Each acts during the next physics step.
  void AddForce(const Vec3& force) { force_ += force; }
  void AddRelativeForce(const Vec3& force) { AddForce(Object().Rotation() * force); }

  float mass = 1;

 private:
  struct Simulation;

  std::unique_ptr<Simulation> simulation_;
  Vec3 force_{};
};

}  // namespace fb
