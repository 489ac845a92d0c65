/*
 * Keeps the camera's offset from the character as the position of a separate scene object, which
 * trigger volumes move and GetCameraPosition reads. Entering a volume with a TriggerCamera sends
 * the offset to that trigger's value over its time. Activate turns the default by the spawn's
 * rotation and sets it at once, so the offset is in place before the camera is reset.
 */
#include "game/camera/camera_offset_behaviour.h"

#include "game/camera/camera_behaviour.h"
#include "platform/animation/tween.h"
#include "platform/physics/collider.h"

namespace fb {

void CameraOffsetBehaviour::Describe(Description& d) {
  d.Field("DefaultOffset", DefaultOffset);
  d.Method("Activate", this, &CameraOffsetBehaviour::Activate);
  d.Method("Deactivate", this, &CameraOffsetBehaviour::Deactivate);
}

void CameraOffsetBehaviour::WhenCreated() {
  Offset = &SceneObject::Create("CameraOffset");
  Offset->SetPosition(DefaultOffset);
}

void CameraOffsetBehaviour::WhenTriggerEntered(Collider& other) {
  const Ref<TriggerCamera> trigger = other.Object().Get<TriggerCamera>();
  if (!trigger) return;
  const Vec3 offset = trigger->CameraOffset ? trigger->CameraOffset->LocalPosition() : DefaultOffset;
  MoveOffset(offset, trigger->Time);
}

Vec3 CameraOffsetBehaviour::GetCameraPosition() const {
  // The default of 8 up and 4 back gives 7.2 up and 3.6 back. The offset is added along the
  // world's axes, so the character's turning doesn't swing the camera.
  return Offset->Position() * 0.9f + Object().Position();
}

void CameraOffsetBehaviour::Activate(SceneObject& spawn) {
  MoveOffset(spawn.Rotation() * DefaultOffset, 0);
  CameraBehaviour::Instance->Reset();
}

void CameraOffsetBehaviour::MoveOffset(const Vec3& offset, float seconds) {
  Tween::MoveAlong(*Offset, {offset}, seconds);
  // With no time to fill, the position is also written here, so the caller has it at once,
  // whenever the tween takes its first step.
  if (seconds <= 0) Offset->SetPosition(offset);
}

void TriggerCamera::Describe(Description& d) {
  d.Field("CameraOffset", CameraOffset);
  d.Field("Time", Time);
  d.Field("DisableAfterUse", DisableAfterUse);
  d.Field("m_FollowCharacter", m_FollowCharacter);
  d.Field("FllowDone", FllowDone);
}

void TriggerCameraShowSomething::Waypoint::Describe(Description& d) {
  d.Field("Place", Place);
  d.Field("Time", Time);
  d.Field("TrackObject", TrackObject);
}

void TriggerCameraShowSomething::Describe(Description& d) {
  d.Field("WayPoints", WayPoints);
  d.Field("DisableAfterUse", DisableAfterUse);
}

}  // namespace fb
