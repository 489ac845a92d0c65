#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "ui/sprites/sprite_manager.h"

namespace fb {

/// What lies flat on the ground: blood, and the shadows of characters.
class SpriteEffectsManager : public Component {
 public:
  static inline Ref<SpriteEffectsManager> Instance;

  void Describe(Description& d) override { d.Field("MaxSprites", MaxSprites); }
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void EveryPhysicsStep() override;
  void AfterFrame() override;

  void CreateBlood(const SceneObject& t);
  /// A pool that spreads to a random width between the two.
  void CreateBloodSlatter(const SceneObject& t, float minLen, float maxLen);
  /// Pools that are still spreading stay.
  void ReleaseBloodSprites();

  /// A shadow that is used again keeps the size that it was made with.
  void CreateShadow(SceneObject& parent, float width, float height);
  void ReleaseShadow(const SceneObject& parent);
  void ReleaseShadows();
  /// Empty when it has none.
  Ref<SpriteGameUI> GetCurrentShadow(const SceneObject& parent) const;

  /// The most finished decals that are kept.
  int MaxSprites = 30;
  /// Oldest first.
  std::vector<Ref<SpriteGameUI>> Sprites;
  std::vector<Ref<SpriteGameUI>> Shadows;
  Ref<fb::SpriteManager> SpriteManager;

 private:
  Sequence Spread(Ref<SpriteGameUI> pool, float fullSize);
  void RemoveDecal(SpriteGameUI& decal);
};

}  // namespace fb
