#pragma once

#include <vector>

#include "ui/sprites/sprite_ui.h"

namespace fb {

/// The splashes that hit the screen. When all are in use, further ones are dropped.
class BloodEffectsUI {
 public:
  static constexpr int MaxBloodTypes = 4;

  void SetUp(SpriteUI& overlay);
  /// Its sequences run on `owner`.
  void Splash(Component& owner);
  void Clear();

  std::vector<Ref<SpriteGameUI>> GuiSprites;
  std::vector<Ref<SpriteGameUI>> GuiSpritesInUse;

 private:
  Sequence ShowBlood(Vec2 position, int type);
  Ref<SpriteGameUI> Take(Vec2 position, int type);
  void GiveBack(Ref<SpriteGameUI> splash);

  Ref<SpriteUI> overlay_;
  Ref<Component> owner_;
};

}  // namespace fb
