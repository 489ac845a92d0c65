#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace fb {

/// Where the camera stands, seen from the character that carries this.
class CameraOffsetBehaviour : public Component {
 public:
  void Describe(Description& d) override;
  void WhenCreated() override;
  void WhenTriggerEntered(Collider& other) override;

  Vec3 GetCameraPosition() const;
  void Activate(SceneObject& spawn);
  void Deactivate() {}

  /// The camera keeps nine tenths of it.
  Vec3 DefaultOffset{0, 8, -4};
  /// Its position is the offset, so that a tween can move it.
  Ref<SceneObject> Offset;

 private:
  void MoveOffset(const Vec3& offset, float seconds);
};

/// A volume that gives the camera another offset, which holds until the next such volume.
class TriggerCamera : public Component {
 public:
  void Describe(Description& d) override;
  void Disable() { Object().SetActiveWithChildren(false); }

  /// Its local position is the new offset. Without one, the character's default comes back.
  Ref<SceneObject> CameraOffset;
  float Time = 0.4f;
  bool DisableAfterUse = false;
  bool m_FollowCharacter = false;
  bool FllowDone = false;
};

class TriggerCameraShowSomething : public Component {
 public:
  struct Waypoint {
    void Describe(Description& d);

    Ref<SceneObject> Place;
    float Time = 1;
    Ref<SceneObject> TrackObject;
  };

  void Describe(Description& d) override;
  void Disable() { Object().SetActiveWithChildren(false); }

  std::vector<Waypoint> WayPoints;
  bool DisableAfterUse = false;
};

}  // namespace fb
