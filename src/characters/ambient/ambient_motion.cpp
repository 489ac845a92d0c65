/*
 * Moves, turns and pulses scenery a little each frame, with amounts scaled by the frame's length.
 * The turning and pulsing components look up a mesh on their own object and pause while it is out
 * of sight; the wandering one keeps going whether seen or not.
 */
#include "characters/ambient/ambient_motion.h"

#include <cmath>

#include "platform/math/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/content_check.h"

namespace fb {
namespace {

// An object without a mesh counts as in sight, so it keeps moving.
bool IsOutOfSight(const Ref<MeshRenderer>& mesh) { return mesh && !mesh->IsVisible(); }

}  // namespace

void WalkTowards(SceneObject& walker, const Vec3& target, float speed) {
  walker.SetPosition(MoveTowards(walker.Position(), target, speed * Time::Delta()));
  // Facing is taken from the new position, after the step.
  walker.SetForward(Flat(target - walker.Position()));
}

void DragondMove::Describe(Description& d) {
  d.Field("m_StartMove", m_StartMove);
  d.Field("m_listTarget", m_listTarget);
  d.Field("m_speedmove", m_speedmove);
}

// WhenStarted takes entry 0 and later targets come from the same list, so one entry is the least
// that works.
void DragondMove::Check(ContentCheck& check) const { check.RequireAtLeast(m_listTarget, 1, "m_listTarget"); }

void DragondMove::EveryFrame() {
  if (!m_StartMove) return;
  WalkTowards(Object(), m_target->Position(), m_speedmove);
  // Within 0.3 units counts as arrived. The pick is from the whole list, so it can be the point
  // just reached.
  if (Distance(Object().Position(), m_target->Position()) <= 0.3f) m_target = Random::Pick(m_listTarget);
}

void RotateObject::Describe(Description& d) {
  d.Field("RotationSpeedX", RotationSpeedX);
  d.Field("RotationSpeedY", RotationSpeedY);
  d.Field("RotationSpeedZ", RotationSpeedZ);
}

void RotateObject::WhenCreated() { Mesh = Object().Get<MeshRenderer>(); }

void RotateObject::EveryFrame() {
  if (!IsOutOfSight(Mesh))
    Object().Rotate(Vec3(RotationSpeedX, RotationSpeedY, RotationSpeedZ) * Time::Delta());
}

void ScaleAnimationOnObject::Describe(Description& d) {
  d.Field("ScalePeek", ScalePeek);
  d.Field("Type", Type);
  d.Field("Speed", Speed);
}

void ScaleAnimationOnObject::WhenStarted() {
  Mesh = Object().Get<MeshRenderer>();
  ScaleTime = 0;
}

void ScaleAnimationOnObject::EveryFrame() {
  if (IsOutOfSight(Mesh)) return;
  // Time advances only while in sight, so the pulse resumes where it paused.
  ScaleTime += Speed * Time::Delta();
  // With Speed 1 and a ScalePeek of 2, Sinerp starts at Center, reaches Center + 2 after half a
  // second, is back after one and at Center - 2 after one and a half. Coserp starts at Center + 2.
  Object().SetLocalScale(Center + ScalePeek * (Type == Scaletype::Sinerp ? std::sin(ScaleTime * kPi)
                                                                         : std::cos(ScaleTime * kPi)));
}

}  // namespace fb
