#include "platform/ads/ads_client.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_mix.h"
#include "platform/engine.h"
#include "platform/net/analytics.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/highlight.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/video_player.h"
#include "platform/render/world_text.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/insert.h"
#include "platform/widgets/widget_layer.h"

namespace fb {

void RegisterPlatformTypes() {
  ComponentRegistry::Add<AdsClient>();

  WidgetLayer::RegisterTypes();
  ComponentRegistry::Add<Insert, Animator, AudioSource, AudioListener, SoundMix, AnalyticsClient>();
  ComponentRegistry::Add<Camera, Lighting, Glow, MeshRenderer, SpriteRenderer, Highlight, Particles,
                         WorldText, VideoPlayer>();
  ComponentRegistry::Add<BoxCollider, SphereCollider, PolygonCollider, CharacterController, RigidBody>();
}

}  // namespace fb
