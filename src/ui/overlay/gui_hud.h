#pragma once

#include "ui/overlay/gui_numbers.h"
#include "ui/overlay/screen_blood.h"

namespace fb {

class GuiManager;

/// The sprites that report on the fight. Being on shows none of them: each appears when it is fed.
class GuiHud {
 public:
  /// A sprite that swells and shrinks back.
  struct Pulse {
    float scale = 1;
    /// One pulse takes 2 / speed seconds.
    float speed = 1;
    int count = 1;
    /// Taken off the scale after each pulse.
    float decreaseScale = 0;
    Vec2 baseSize{};
  };

  void SetUp(fb::GuiManager& manager);
  void Show() { On = true; }
  void Hide();
  void Reset();

  void SetMoney(int oldMoney, int newMoney);
  void ShowBloodSplash();
  void SetHitsCount(int hits, bool blink);
  void SetHealthPercent(float current, float max);
  void ShowSaveProgress();
  void ShowComboProgress() {}
  void ShowComboMessage() {}
  Sequence BlinkComboMessage(Ref<SpriteGameUI> s, Pulse pulse);

  Ref<SpriteGameUI> SpriteHealthBackground;
  Ref<SpriteGameUI> SpriteHealth;
  Ref<SpriteGameUI> SpriteHealthBar;
  Ref<SpriteGameUI> SpriteHitsMessage;
  Ref<SpriteGameUI> SpriteComboMessage;
  Ref<SpriteGameUI> SpriteSaving;
  GuiNumbers SpriteHitNumbers;
  /// The arena has none.
  GuiNumbers SpriteMoneyNumbers;
  BloodEffectsUI BloodSplashes;
  bool On = false;
  bool ComboMessageOn = false;
  int HardwareIndex = 0;

 private:
  static Sequence BlinkSprite(Ref<SpriteGameUI> s, Pulse pulse, bool fadesAsItShrinks = false);
  Sequence ShowNumbers(int from, int to, float time);
  Sequence _ShowSaving();
  void Announce(const Ref<SpriteGameUI>& sprite, bool blink, const Pulse& pulse);
  void ShowHitsDigit(int place, int digit, bool blink);
  void FadeOutHits();

  Ref<fb::GuiManager> GuiManager;
  Ref<SpriteUI> DefaultSpriteUI;
};

}  // namespace fb
