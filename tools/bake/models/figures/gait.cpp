/*
 * Adds the offsets of a walking or running cycle to a pose: Step moves one foot, and Apply runs it
 * for both, half a cycle apart, and makes the hips, torso and hands follow.
 */
#include "bake/models/figures/gait.h"

#include <cmath>

namespace fb::bake {
namespace {

void Step(Vec3& foot, Vec3& toe, const Gait& gait, float phase, float seconds) {
  // The ground covered during contact: 2 m/s, 0.8 s and a contact of 0.5 give 0.8 m, from 0.4
  // ahead to 0.4 behind.
  const Vec3 stride = gait.Velocity() * seconds * gait.contact;
  if (phase < gait.contact) {
    foot += stride * (0.5f - phase / gait.contact);
    return;
  }
  // The foot kicks on behind, then reaches out ahead before it lands.
  const float t = (phase - gait.contact) / (1 - gait.contact), arch = std::sin(kPi * std::pow(t, 0.75f));
  foot += stride * (glm::smoothstep(0.f, 1.f, t) - 0.5f - 1.6f * t * (1 - t) * (1 - 2 * t));
  foot.y += gait.stepHeight * arch;
  toe.x += 220 * gait.stepHeight * arch * (1 - t);
}

}  // namespace

void Gait::Describe(Description& d) {
  d.Field("speed", speed);
  d.Field("heading", heading);
  d.Field("contact", contact);
  d.Field("stepHeight", stepHeight);
  d.Field("bounce", bounce);
  d.Field("twist", twist);
  d.Field("swing", swing);
}

void Gait::Apply(Pose& pose, float phase, float seconds) const {
  Step(pose.footL, pose.toeL, *this, phase, seconds);
  Step(pose.footR, pose.toeR, *this, std::fmod(phase + 0.5f, 1.f), seconds);
  // Zero when the left foot passes under the body, halfway through its contact.
  const float leftAhead = -std::sin(2 * kPi * (phase - contact / 2));
  pose.hips.y -= bounce * std::cos(4 * kPi * (phase - contact / 2));
  pose.torso.y -= twist * leftAhead;
  pose.handL += Vec3(0, -0.35f, -1) * swing.x * leftAhead;
  pose.handR += Vec3(0, 0.35f, 1) * swing.y * leftAhead;
}

}  // namespace fb::bake
