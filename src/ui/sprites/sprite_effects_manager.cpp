/*
 * Lays blood and character shadows on the ground as sprites of the SpriteManager beside it. A
 * blood decal gets a scene object of its own, which is destroyed with it, while a shadow follows
 * the character it belongs to. Finished decals queue in Sprites and the oldest go first once there
 * are too many. Shadows are hidden when released and handed out again, and are moved to the ground
 * after each frame.
 */
#include "ui/sprites/sprite_effects_manager.h"

#include <algorithm>

#include "platform/math/random.h"
#include "platform/scene/content_check.h"

namespace fb {
namespace {

constexpr std::array<AtlasCell, 2> kSplashCells{{{128, 128, 128, 128}, {0, 256, 128, 128}}};
constexpr AtlasCell kPoolCell{0, 128, 128, 128};
constexpr AtlasCell kShadowCell{172, 213, 85, 85};
constexpr float kShadowLift = 0.2f;
/// Units a second.
constexpr float kPoolSpread = 0.8f;

// A separate object keeps the mark where it fell when the character moves on. The random turn
// makes equal cells look different.
SceneObject& MarkSpot(const char* name, const SceneObject& under) {
  SceneObject& spot = SceneObject::Create(name);
  spot.SetPosition(under.Position());
  spot.SetRotation(FromYaw(static_cast<float>(Random::Int(0, 360))));
  return spot;
}

}  // namespace

void SpriteEffectsManager::Check(ContentCheck& check) const {
  check.RequireSet(Object().Get<fb::SpriteManager>(), "a SpriteManager on its object");
}

void SpriteEffectsManager::WhenCreated() {
  Instance = this;
  SpriteManager = Object().Get<fb::SpriteManager>();
  Sprites.reserve(2 * MaxSprites);
}

// Removes at most one decal a step, so 33 decals with a limit of 30 take three steps to come down.
void SpriteEffectsManager::EveryPhysicsStep() {
  if (std::ssize(Sprites) <= MaxSprites) return;
  RemoveDecal(*Sprites.front());
  Sprites.erase(Sprites.begin());
}

void SpriteEffectsManager::AfterFrame() {
  for (const auto& shadow : Shadows) {
    // Has to come before the move to the ground, which reads the position of the client.
    if (!shadow->client()) SpriteManager->HideSprite(*shadow);
    if (!shadow->hidden()) shadow->TransformToGround();
  }
}

void SpriteEffectsManager::CreateBlood(const SceneObject& t) {
  const float size = Random::Float(0.9f, 1.3f);
  SceneObject& spot = MarkSpot("splash", t);
  Sprites.push_back(&SpriteManager->AddSprite(spot, size, size, kSplashCells[Random::Int(0, 10) % 2], false));
}

void SpriteEffectsManager::CreateBloodSlatter(const SceneObject& t, float minLen, float maxLen) {
  const float fullSize = Random::Float(minLen, maxLen);
  Run(Spread(&SpriteManager->AddSprite(MarkSpot("splatter", t), 0.2f, 0.2f, kPoolCell, false), fullSize));
}

// A pool enters Sprites only when it is done, so until then it neither counts towards the limit
// nor is removed. Growing from 0.5 to 1.3 takes one second. With a full size of 0.5 or less it is
// added at once, without growing.
Sequence SpriteEffectsManager::Spread(Ref<SpriteGameUI> pool, float fullSize) {
  for (float size = 0.5f; size < fullSize;) {
    size = std::min(fullSize, size + kPoolSpread * Time::Delta());
    pool->SetSizeXZ(size, size);
    co_await EndOfFrame();
  }
  Sprites.push_back(pool);
}

void SpriteEffectsManager::RemoveDecal(SpriteGameUI& decal) {
  // The spot was made for this decal alone. It is reached through the sprite, so it goes first.
  decal.client()->Destroy();
  SpriteManager->RemoveSprite(decal);
}

void SpriteEffectsManager::ReleaseBloodSprites() {
  for (const auto& decal : Sprites) RemoveDecal(*decal);
  Sprites.clear();
}

void SpriteEffectsManager::CreateShadow(SceneObject& parent, float width, float height) {
  // Hidden means free here: a shadow hidden for any reason can be given to another character.
  const auto spare = std::ranges::find_if(Shadows, [](const auto& shadow) { return shadow->hidden(); });
  if (spare != Shadows.end()) {
    (*spare)->SetClient(&parent);
    return SpriteManager->ShowSprite(**spare);
  }
  SpriteGameUI& shadow = SpriteManager->AddSprite(parent, width, height, kShadowCell, false);
  // The lift is set before the size, because the corners are worked out from the offset.
  shadow.offset.y += kShadowLift;
  shadow.SetSizeXZ(width, height);
  Shadows.push_back(&shadow);
}

// Hides without removing, so that CreateShadow finds the sprite again.
void SpriteEffectsManager::ReleaseShadow(const SceneObject& parent) {
  for (const auto& shadow : Shadows) {
    if (shadow->client() == &parent) SpriteManager->HideSprite(*shadow);
  }
}

void SpriteEffectsManager::ReleaseShadows() {
  for (const auto& shadow : Shadows) SpriteManager->RemoveSprite(*shadow);
  Shadows.clear();
}

Ref<SpriteGameUI> SpriteEffectsManager::GetCurrentShadow(const SceneObject& parent) const {
  const auto found =
      std::ranges::find_if(Shadows, [&](const auto& shadow) { return shadow->client() == &parent; });
  return found != Shadows.end() ? *found : nullptr;
}

}  // namespace fb
