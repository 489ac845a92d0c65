/*
 * Moves the joystick's sprites between their resting place and the left edge, and shows or hides
 * the ring and the pause sprite. SetUp comes first, since it stores the overlay and the manager
 * that placing and sliding need. Resting corners are read from Game at every placement and not
 * kept here. On is the shared switch: Show and Hide set it, and the input calls look at it before
 * they show the ring or move the hat.
 */
#include "ui/overlay/gui_controls.h"

#include "game/game.h"
#include "ui/overlay/gui_joystick.h"
#include "ui/overlay/gui_manager.h"
#include "ui/overlay/sprite_changes.h"

namespace fb {
namespace {

constexpr float kSlideSeconds = 0.1f;
constexpr float kFadeSeconds = 0.2f;

Vec2 BaseCorner() { return Game::Instance->JoystickPositon(); }
Vec2 HatCorner() { return Game::Instance->JoystickHatPositon(); }
// One whole width left of the screen, so the sprite's right edge touches x = 0: a base 154 pixels
// wide goes to x = -154. The height is the layout's, not the one Game reports.
Vec2 BaseOffScreen() { return {-GuiJoystick.Size().x, GuiJoystick.Corner().y}; }
Vec2 HatOffScreen() { return {-GuiJoystickHat::Size().x, GuiJoystickHat::Corner().y}; }

}  // namespace

void GuiControls::SetUp(fb::GuiManager& manager) {
  GuiManager = &manager;
  DefaultSpriteUI = manager.DefaultSpriteUI;
  SpriteUI& overlay = *DefaultSpriteUI;
  SpriteBase = &overlay.AddElement(BaseCorner(), GuiJoystick.Size(), GuiDepth::kHud, GuiJoystick.Uv);
  SpriteHat =
      &overlay.AddElement(HatCorner(), GuiJoystickHat::Size(), GuiDepth::kHud, GuiJoystickHat::kLayout.Uv);
  SpritePause = &GuiButtonInGameMenu.AddTo(overlay);
  SpriteRing = &overlay.AddElement(BaseCorner(), GuiButtonSelect.Size(), GuiDepth::kHud, GuiButtonSelect.Uv);
  // The ring marks a finger on the joystick.
  SetShown(SpriteRing, false);
  On = true;
}

// Controls that are shown stay in place, so that a level's first frames do not see them leave and slide back.
void GuiControls::Reset() {
  On ? PlaceAtHome() : PlaceOffScreen();
  SetShown({SpriteRing, SpritePause}, false);
}

void GuiControls::Show() {
  FadeIn();
  On = true;
}

void GuiControls::Hide() {
  FadeOut();
  On = false;
}

void GuiControls::FadeIn() {
  // Null until SetUp, and SlideTo would dereference it.
  if (!GuiManager) return;
  SlideTo(HatCorner(), BaseCorner());
  GuiManager->Run(ShowSprite(SpritePause, kFadeSeconds));
}

void GuiControls::FadeOut() {
  if (!GuiManager) return;
  SlideTo(HatOffScreen(), BaseOffScreen());
  GuiManager->Run(DisappearSprite(SpritePause, kFadeSeconds));
}

void GuiControls::ShowForCustomize() { PlaceAtHome(); }

void GuiControls::HideAfterCustomize() {
  // PlaceAtHome leaves the ring alone, so it is moved here to wherever the joystick now rests,
  // ready for the next press.
  Place(SpriteRing, BaseCorner());
  SetShown(SpriteRing, false);
  PlaceOffScreen();
}

void GuiControls::SwitchToUseMode() { SetShown(SpritePause, true); }
void GuiControls::SwitchToIngameMenu() { SetShown(SpritePause, false); }

void GuiControls::JoystickDown() { SetShown(SpriteRing, On); }

void GuiControls::JoystickUpdate(Vec2 offset) {
  // Added to the resting corner, not to the hat's present place, so successive offsets do not add
  // up.
  if (On) Place(SpriteHat, HatCorner() + offset);
}

void GuiControls::JoystickUp() {
  SetShown(SpriteRing, false);
  JoystickUpdate({});
}

void GuiControls::Place(const Ref<SpriteGameUI>& sprite, Vec2 corner) {
  if (sprite) DefaultSpriteUI->SetSpritePosition(*sprite, corner);
}

void GuiControls::PlaceAtHome() {
  Place(SpriteHat, HatCorner());
  Place(SpriteBase, BaseCorner());
}

void GuiControls::PlaceOffScreen() {
  Place(SpriteHat, HatOffScreen());
  Place(SpriteBase, BaseOffScreen());
}

void GuiControls::SlideTo(Vec2 hat, Vec2 base) {
  // Both slides take the same time, which keeps the hat and the base together.
  GuiManager->Run(DefaultSpriteUI->MoveSprite(SpriteHat, kSlideSeconds, 0, hat));
  GuiManager->Run(DefaultSpriteUI->MoveSprite(SpriteBase, kSlideSeconds, 0, base));
}

}  // namespace fb
