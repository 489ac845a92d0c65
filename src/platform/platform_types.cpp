#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/net/analytics.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/component_registry.h"
#include "platform/widgets/widget_layer.h"

namespace fb {

void RegisterPlatformTypes() {
  WidgetLayer::RegisterTypes();
  ComponentRegistry::Add<Animator, AudioSource, AudioListener, AnalyticsClient>();
  ComponentRegistry::Add<BoxCollider, SphereCollider, PolygonCollider, CharacterController, RigidBody>();
}

}  // namespace fb
