#pragma once

#include "platform/scene/component.h"

namespace fb {

class Agent;

/// Writes what its character sees into the character's world state, but only while that is on screen.
class Eyes : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void EveryPhysicsStep() override;

  float sqrEyeRange() const { return EyeRange * EyeRange; }

  Ref<Agent> Owner;
  float EyeRange = 6;
  /// Degrees to either side.
  float FieldOfView = 120;

 private:
  virtual void Look() = 0;
};

/// An enemy's view of the player.
class SensorEyes : public Eyes {
 public:
  void WhenStarted() override;

  Ref<Agent> MyEnemy;

 private:
  void Look() override;
  void Measure(const Vec3& offset);
  void Notice(float angle);
};

/// Alerts the player when an enemy comes near, until the zone has none left.
class PlayerSensorEyes : public Eyes {
 private:
  void Look() override;
  bool SeesDanger() const;
};

class SensorBestCombatPositions : public Component {
 public:
  void Describe(Description& d) override;
  static bool IsGroundThere(const Vec3& position);

  float MinRange = 3;
  float MaxRange = 7;
};

}  // namespace fb
