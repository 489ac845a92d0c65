/*
 * Builds the sprites that report on the fight and animates them. SetUp adds them and hides them
 * again; after Show, the calls for money, blood, hits and health take effect, and while On is
 * false they return at once. Changes that take time are sequences run by GuiManager.
 * ComboMessageOn holds hit counts back while a combo message plays, and the count is then fetched
 * afresh from Game.
 */
#include "ui/overlay/gui_hud.h"

#include <algorithm>
#include <cmath>

#include "characters/mathfx.h"
#include "game/game.h"
#include "ui/overlay/gui_manager.h"
#include "ui/overlay/hud_layout.h"
#include "ui/overlay/sprite_changes.h"

namespace fb {
namespace {

constexpr float kFadeSeconds = 0.2f;

/// How much of its full length the health bar has.
float ShareOfBar(E_HealthLevel level) {
  return level == E_HealthLevel::One ? 0.5f : level == E_HealthLevel::Two ? 0.75f : 1;
}

}  // namespace

void GuiHud::SetUp(fb::GuiManager& manager) {
  GuiManager = &manager;
  DefaultSpriteUI = manager.DefaultSpriteUI;
  SpriteUI& overlay = *DefaultSpriteUI;
  SpriteHealthBackground = &GuiHealthBar::kFrame.AddTo(overlay);
  SpriteHealthBar = &GuiHealthBar::kEmptyBar.AddTo(overlay);
  SpriteHealth = &GuiHealthBar::kHealth.AddTo(overlay);
  SpriteHitsMessage = &GuiCombatProgress::kHitsCaption.AddTo(overlay);
  SpriteHitNumbers = {overlay, GuiHitNumbers.Pixels(), GuiHitNumbers.Uv, 2};
  SpriteComboMessage = &GuiCombatProgress::kComboMessage.AddTo(overlay);
  // In Survival the row stays without sprites, which SetMoney tests with Exists and for which Hide
  // does nothing.
  if (Game::Instance->GameType != E_GameType::Survival) {
    SpriteMoneyNumbers = {overlay, GuiMoneyNumbers.Pixels(), GuiMoneyNumbers.Uv, 5};
  }
  SpriteComboMessage->client()->Rotate({0, 0, 5});
  SpriteSaving = &GuiSaving.AddTo(overlay);
  BloodSplashes.SetUp(overlay);
  Hide();
}

void GuiHud::Hide() {
  SetShown({SpriteHealthBackground, SpriteHealth, SpriteHealthBar, SpriteComboMessage, SpriteHitsMessage,
            SpriteSaving},
           false);
  SpriteHitNumbers.Hide();
  SpriteMoneyNumbers.Hide();
  BloodSplashes.Clear();
  On = false;
}

void GuiHud::Reset() {
  // Cleared first, and Hide comes last, because SetHitsCount returns early while a combo message
  // is on or the HUD is off.
  ComboMessageOn = false;
  SetHitsCount(0, true);
  Hide();
}

void GuiHud::SetMoney(int oldMoney, int newMoney) {
  if (!On || !SpriteMoneyNumbers.Exists()) return;
  // Only a change to an amount other than zero is counted up or down; the rest is written at once.
  if (newMoney != 0 && oldMoney != newMoney) return GuiManager->Run(ShowNumbers(oldMoney, newMoney, 0.3f));
  SpriteMoneyNumbers.Show(newMoney, GuiNumbers::kMostMoney);
}

Sequence GuiHud::ShowNumbers(int from, int to, float time) {
  // Ends as soon as the HUD goes off, or the next frame would bring the hidden digits back.
  for (float share = 0; share < 1 && On;) {
    share = std::min(1.0f, share + Time::Delta() / time);
    // Rounded up: an eighth of the way from 100 to 200 is 112.5 and shows 113. The share is capped
    // at 1, so the last step shows the target itself.
    const int shown = static_cast<int>(std::ceil(std::lerp(from, to, share)));
    SpriteMoneyNumbers.Show(shown, GuiNumbers::kMostMoney);
    co_await EndOfFrame();
  }
}

void GuiHud::ShowBloodSplash() {
  if (On) BloodSplashes.Splash(*GuiManager);
}

void GuiHud::SetHitsCount(int hits, bool blink) {
  if (!On || ComboMessageOn) return;
  if (hits == 0) {
    // The name has to match the one given in Announce. The pulses stop before the sprites fade
    // out.
    GuiManager->StopSequences("BlinkSprite");
    return FadeOutHits();
  }
  Announce(SpriteHitsMessage, blink, {1.8f, 10, 1, 0, GuiCombatProgress::kHitsCaption.Size()});
  // The row has two digits, so 123 hits show as 99. For 57, place 0 gets 7 and place 1 gets 5.
  hits = std::min(hits, 99);
  ShowHitsDigit(0, hits % 10, blink);
  if (hits >= 10) ShowHitsDigit(1, hits / 10, blink);
}

void GuiHud::ShowHitsDigit(int place, int digit, bool blink) {
  SpriteHitNumbers.SetDigit(place, digit);
  Announce(SpriteHitNumbers.Sprites[place], blink, {1.6f, 6, 4, 0.1f, GuiHitNumbers.Size()});
}

void GuiHud::Announce(const Ref<SpriteGameUI>& sprite, bool blink, const Pulse& pulse) {
  // A sprite already in view is not faded in again by every further hit.
  if (sprite->hidden()) GuiManager->Run(ShowSprite(sprite, kFadeSeconds));
  if (blink) GuiManager->Run(BlinkSprite(sprite, pulse), "BlinkSprite");
}

void GuiHud::FadeOutHits() {
  for (const auto& sprite : {SpriteHitsMessage, SpriteHitNumbers.Sprites[0], SpriteHitNumbers.Sprites[1]}) {
    if (!sprite->hidden()) GuiManager->Run(DisappearSprite(sprite, kFadeSeconds));
  }
}

void GuiHud::SetHealthPercent(float current, float max) {
  if (!On) return;
  // The health level shortens the whole bar, and the health fills its part of that. With a full
  // width of 272 pixels, level One leaves 136, and 30 of 60 health fills 68.
  const Vec2 full = GuiHealthBar::kHealth.Size() * Vec2(ShareOfBar(Game::Instance->HealthLevel), 1);
  SetShown(SpriteHealth, current != 0);
  if (current != 0) {
    DefaultSpriteUI->UpdateSpriteSize(*SpriteHealth, GuiHealthBar::kHealth.Corner(),
                                      full * Vec2(current / max, 1));
  }
  DefaultSpriteUI->UpdateSpriteSize(*SpriteHealthBar, GuiHealthBar::kEmptyBar.Corner(), full);
}

void GuiHud::ShowSaveProgress() { GuiManager->Run(_ShowSaving()); }

Sequence GuiHud::_ShowSaving() {
  co_await ShowSprite(SpriteSaving, 0.5f);
  co_await Seconds(1.5f);
  co_await DisappearSprite(SpriteSaving, 0.5f);
}

Sequence GuiHud::BlinkSprite(Ref<SpriteGameUI> s, Pulse pulse, bool fadesAsItShrinks) {
  for (; pulse.count > 0; --pulse.count, pulse.scale -= pulse.decreaseScale) {
    for (float progress = 0; progress < 2;) {
      // Progress goes from 0 to 2 in each pulse, with the peak at 1. A scale of 1.6 with 4 pulses
      // and 0.1 taken off swells to 1.6, 1.5, 1.4 and 1.3.
      progress = std::min(2.0f, progress + pulse.speed * Time::Delta());
      const Vec2 size = pulse.baseSize * Mathfx::Sinerp(1.0f, pulse.scale, progress);
      s->SetSizeXY(size.x, size.y);
      // The second half fades out: progress 1.5 gives an alpha of 0.5, and 2 gives 0.
      if (fadesAsItShrinks && progress > 1) s->SetColor(kWhite.WithAlpha(2 - progress));
      co_await EndOfFrame();
    }
  }
}

Sequence GuiHud::BlinkComboMessage(Ref<SpriteGameUI> s, Pulse pulse) {
  // Set before the hits fade, so that a hit landing during the message does not bring them back.
  ComboMessageOn = true;
  FadeOutHits();
  co_await Seconds(0.1f);
  GuiManager->Run(ShowSprite(SpriteComboMessage, kFadeSeconds));
  co_await BlinkSprite(s, pulse, true);
  SetShown(s, false);
  // Has to be cleared before the next call, which would otherwise return without showing the
  // count.
  ComboMessageOn = false;
  SetHitsCount(Game::Instance->Hits(), false);
}

}  // namespace fb
