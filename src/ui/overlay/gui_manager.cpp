/*
 * Ties the joystick, the HUD, the shop and the pause menu to one overlay and switches between
 * them. WhenCreated publishes Instance; WhenStarted then builds all the sprites, hides the message
 * and sets up the fade. Opening the shop or the menu first puts the joystick and the HUD away.
 * Closing the shop turns both on again, closing the menu only the joystick.
 */
#include "ui/overlay/gui_manager.h"

#include "game/sound_data_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "ui/overlay/sprite_changes.h"

namespace fb {
namespace {

/// In pixels, whatever the screen's size.
constexpr UiRect kMessageRect{50, 206, 222, 52};
constexpr AtlasCell kMessageCell{528, 1092, 222, 52};
constexpr AtlasCell kFadeCell{808, 1020, 1, 1};

}  // namespace

void GuiManager::WhenCreated() {
  FadingOverlay::WhenCreated();
  Instance = this;
}

void GuiManager::WhenStarted() {
  DefaultSpriteUI->SetMaterial(Assets::Load<Material>("Gui/Gui4G"));
  GuiControls.SetUp(*this);
  GuiHud.SetUp(*this);
  Message.MessageSprite = &DefaultSpriteUI->AddElement(kMessageRect.Corner(), kMessageRect.Size(),
                                                       GuiDepth::kMessage, kMessageCell);
  AddFade(kFadeCell);
  GuiShop.SetUp(*this);
  IngameMenu.SetUp(*this);
  ShowMessage(E_HudMessageType::E_NONE);
  currentAlpha = startAlpha;
  if (fadeIntoScene) FadeIn();
}

// The next scene may have no joystick, and a button in its place.
void GuiManager::WhenDestroyed() { Input::SetJoystick({}, 0); }

void GuiManager::Reset() {
  // Comes first, since a slide or fade still running would go on changing sprites after the resets
  // have placed them.
  StopAllSequences();
  GuiControls.Reset();
  GuiHud.Reset();
  // Reset leaves alone a shop that has not been initialized.
  if (GuiShop.Initialized) GuiShop.Hide();
  // Controls that were on already stand at their target, so this slide moves them nowhere; those
  // that were off come in from the edge.
  GuiControls.Show();
  GuiHud.Show();
}

void GuiManager::ShowMessage(E_HudMessageType message) {
  SetShown(Message.MessageSprite, message != E_HudMessageType::E_NONE);
}

void GuiManager::Hidecontroll() {
  GuiControls.Hide();
  GuiHud.Hide();
}

void GuiManager::PlayButtonSound() { Audio->PlayOneShot(SoundDataManager::Instance->ControlSound()); }

void GuiManager::ShowControlsForCustomize(bool show) {
  show ? GuiControls.ShowForCustomize() : GuiControls.HideAfterCustomize();
}

void GuiManager::ShowIngameMenu() {
  Hidecontroll();
  IngameMenu.Show();
}

void GuiManager::HideIngameMenu() {
  IngameMenu.Hide(true);
  GuiControls.Show();
}

void GuiManager::ShowShop() {
  Hidecontroll();
  GuiShop.Show();
}

void GuiManager::HideShop(bool saveResult) {
  GuiControls.Show();
  GuiHud.Show();
  GuiShop.Hide(saveResult);
}

}  // namespace fb
