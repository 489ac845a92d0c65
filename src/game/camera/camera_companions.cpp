/*
 * Casts a line each frame from its own object to the player and lights the player's highlight
 * while something on the chosen layers lies between. The hit stays in a field, so FadeObject acts
 * on what the latest frame found. The listener component takes the main camera at start and copies
 * its rotation after each frame. The height component glides towards the offset its height type
 * picks, and a respawn skips the glide.
 */
#include "game/camera/camera_companions.h"

#include "ai/agent.h"
#include "characters/ambient/fading_model.h"
#include "characters/player/component_player.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/highlight.h"

namespace fb {
namespace {

/// Feet behind a fence are not a hidden fighter; a hidden middle of the body is. The hips are that middle as
/// the body lies; a standing fighter's is the middle of its capsule, which costs no posing of the skeleton.
constexpr std::string_view kMiddleBone = "hips";

Vec3 MiddleOf(const SceneObject& character) {
  const Ref<Agent> agent = character.Get<Agent>();
  if (!agent) return character.Position();
  if (agent->IsAlive() && !agent->IsKnockedDown()) return agent->BodyCenter();
  const Ref<Animator> animator = character.Get<Animator>();
  const std::optional<Vec3> hips = animator ? animator->BonePosition(kMiddleBone) : std::nullopt;
  // The bone's position is in the character's own space. Without an animator or that bone, a
  // fallen body is also taken at its capsule's middle.
  return hips ? character.TransformPoint(*hips) : agent->BodyCenter();
}

}  // namespace

void CameraFadingObstacles::Describe(Description& d) { d.Field("m_layercast", m_layercast); }

void CameraFadingObstacles::EveryFrame() {
  if (!Player::Instance) return;
  if (!m_target) m_target = &Player::Instance->Object();
  hit = Physics::Linecast(Object().Position(), MiddleOf(*m_target), m_layercast, Physics::Triggers::Hit);
  // m_Faded still holds the last frame's answer here, so the first clear frame makes one more
  // call, to switch the highlight off, and later clear frames make none.
  if (hit || m_Faded) Player::Instance->m_HightEffect->SetEnabled(hit.has_value());
  m_Faded = hit.has_value();
}

void CameraFadingObstacles::FadeObject() {
  m_CurrentModel = hit ? hit->collider->Object().Get<FadingModel>() : nullptr;
  if (m_CurrentModel) m_CurrentModel->FadeObject();
}

void AudioListenerBehaviour::WhenStarted() { CameraTransform = &Camera::Main()->Object(); }

void CameraTargetAttributes::Describe(Description& d) {
  d.Field("HeightOffset", HeightOffset);
  d.Field("HeightType", HeightType);
  d.Field("DistanceModifier", DistanceModifier);
  d.Field("VelocityLookAhead", VelocityLookAhead);
  d.Field("MaxLookAhead", MaxLookAhead);
  d.Field("HieghtSpeed", HieghtSpeed);
  d.Method("ReSpawn", this, &CameraTargetAttributes::ReSpawn);
}

void CameraTargetAttributes::EveryFrame() {
  // The type's value is the index: going from calm to far enemies means 11 to 9, two seconds at
  // speed 1.
  const float wanted = HeightOffset.at(static_cast<int>(HeightType));
  CurrentHeightOffset = MoveTowards(CurrentHeightOffset, wanted, HieghtSpeed * Time::Delta());
}

void CameraTargetAttributes::ReSpawn(SceneObject&) {
  HeightType = E_HeightType::E_CALM;
  CurrentHeightOffset = HeightOffset.front();
}

}  // namespace fb
