/*
 * Runs the pause menu, in which IsOn says whether it is open and State which of its two screens
 * gets the touches. Show halts the player and starts Open, which darkens the screen, then shows
 * the entries and stops time. On the controls screen a drag changes the joystick offset kept by
 * Game, and HideControls saves it or loads the stored one back. Resume and Quit lead out, both by
 * way of Hide, which sets time going again.
 */
#include "ui/overlay/ingame_menu.h"

#include "characters/player/component_player.h"
#include "game/game.h"
#include "game/mission.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "ui/overlay/gui_joystick.h"
#include "ui/overlay/gui_manager.h"
#include "ui/overlay/sprite_changes.h"

namespace fb {
namespace {

namespace GuiInGameMenu {
constexpr GuiElementData kResume{.38f, .6f, .266f, .086f, {0, 882, 266, 56}};
constexpr GuiElementData kControls{.38f, .48f, .266f, .086f, {492, 840, 266, 56}};
constexpr GuiElementData kQuit{.38f, .36f, .266f, .086f, {758, 840, 266, 56}};
constexpr GuiElementData kOk{.81f, .026f, .164f, .056f, {326, 694, 164, 36}};
constexpr GuiElementData kCancel{.05f, .028f, .144f, .056f, {528, 760, 144, 36}};
constexpr GuiElementData kReset{.466f, .028f, .11f, .056f, {236, 822, 110, 36}};
constexpr GuiElementData kStrip{0, .02f, 1, .068f, {808, 1022, 1, 1}};
}  // namespace GuiInGameMenu

// How dark the game gets behind the entries. The controls screen sets it to 0, so that the
// joystick is seen unshaded.
constexpr float kShade = 0.7f;
/// Pixels from the joystick's middle within which it can be picked up.
constexpr float kGrip = 100;

/// `margin` is in its own heights, above and below.
bool Hits(const GuiElementData& layout, Vec2 point, float margin = 0) {
  // On a screen 720 high, the OK button starts at 19 and is 41 tall; a margin of 1 stretches that
  // to 123 pixels, from -22 to 101.
  const Vec2 corner = layout.Corner(), size = layout.Size();
  return PlayerControls::Button(corner.x, corner.y - margin * size.y, size.x, (1 + 2 * margin) * size.y)
      .Contains(point);
}

}  // namespace

void IngameMenu::SetUp(fb::GuiManager& manager) {
  GuiManager = &manager;
  SpriteUI& overlay = *manager.DefaultSpriteUI;
  SpriteControlsBackground = &GuiInGameMenu::kStrip.AddTo(overlay);
  SpriteResume = &GuiInGameMenu::kResume.AddTo(overlay);
  SpriteControls = &GuiInGameMenu::kControls.AddTo(overlay);
  SpriteControlsOk = &GuiInGameMenu::kOk.AddTo(overlay);
  SpriteControlsCancel = &GuiInGameMenu::kCancel.AddTo(overlay);
  SpriteControlsReset = &GuiInGameMenu::kReset.AddTo(overlay);
  SpriteQuit = &GuiInGameMenu::kQuit.AddTo(overlay);
  Hide(true);
}

void IngameMenu::Show() {
  // A second call would start another Open while the first may still be waiting.
  if (IsOn) return;
  State = E_State::IngameMenu;
  IsOn = true;
  Game::Instance->GameState = E_GameState::IngameMenu;
  Player::Instance->StopMove(true);
  GuiManager->Run(Open());
}

Sequence IngameMenu::Open() {
  GuiManager->FadeOut(0.2f, kShade);
  AudioListener::volume = 0.3f;
  // Outlasts the fade of 0.2 seconds, so the entries appear and time stops only once the screen is
  // dark.
  co_await Seconds(0.3f);
  // The menu may have been closed during the wait; going on would show its entries over the game
  // and freeze it.
  if (!IsOn) co_return;
  SetEntriesShown(true);
  SetStripShown(false);
  Time::SetScale(0);
}

void IngameMenu::Hide(bool resume) {
  SetEntriesShown(false);
  SetStripShown(false);
  Time::SetScale(1);
  Game::Instance->GameState = E_GameState::Game;
  // Skipped on the way to the main menu, where the screen fades out instead.
  if (resume) GuiManager->FadeIn();
  IsOn = false;
}

void IngameMenu::SetEntriesShown(bool shown) { SetShown({SpriteResume, SpriteControls, SpriteQuit}, shown); }

void IngameMenu::SetStripShown(bool shown) {
  SetShown({SpriteControlsOk, SpriteControlsCancel, SpriteControlsReset, SpriteControlsBackground}, shown);
}

void IngameMenu::HandleTouches() {
  if (!IsOn || Input::Touches().empty()) return;
  // Only the first finger counts; others are ignored.
  const Touch& touch = Input::Touches().front();
  if (touch.phase == TouchPhase::Began) {
    return State == E_State::IngameMenu ? PressEntry(touch.position) : PressOnControls(touch.position);
  }
  // The entries react to the press alone, so moves and lifts matter just on the controls screen.
  if (State != E_State::Controls) return;
  if (touch.phase == TouchPhase::Moved) Drag(touch.delta);
  if (touch.IsOver()) ButtonSelected = JoystickSelected = false;
}

bool IngameMenu::Clicks(bool hit) {
  if (hit) GuiManager->PlayButtonSound();
  return hit;
}

void IngameMenu::PressEntry(Vec2 point) {
  if (Clicks(Hits(GuiInGameMenu::kControls, point))) return ShowControls();
  if (Clicks(Hits(GuiInGameMenu::kResume, point))) return Resume();
  if (Clicks(Hits(GuiInGameMenu::kQuit, point))) return Quit();
}

void IngameMenu::PressOnControls(Vec2 point) {
  if (Clicks(Hits(GuiInGameMenu::kOk, point, 1))) return HideControls(true);
  if (Clicks(Hits(GuiInGameMenu::kCancel, point, 1))) return HideControls(false);
  if (Clicks(Hits(GuiInGameMenu::kReset, point, 1))) return ResetControls();
  // Measured from the joystick's present middle, which is the layout's middle plus the player's
  // offset. The buttons are tested first and win where the areas overlap.
  if (Length(point - GuiJoystick.Center() - Game::Instance->ControlsJoystickOffset) >= kGrip) return;
  JoystickSelected = true;
  ButtonSelected = false;
}

void IngameMenu::Drag(Vec2 delta) {
  if (ButtonSelected) {
    Game::Instance->ControlsButtonOffset += delta;
  } else if (JoystickSelected) {
    Game::Instance->ControlsJoystickOffset += delta;
  }
  // Places the joystick again from the changed offset, so it follows the finger.
  GuiManager->GuiControls.ShowForCustomize();
}

void IngameMenu::ShowControls() {
  State = E_State::Controls;
  GuiManager->SetFadeOut(0);
  SetShown({SpriteResume, SpriteQuit}, false);
  SetStripShown(true);
  GuiManager->GuiControls.ShowForCustomize();
  // The finger that pressed the entry may still be down, and with nothing selected its moves shift
  // nothing.
  ButtonSelected = JoystickSelected = false;
}

void IngameMenu::HideControls(bool save) {
  State = E_State::IngameMenu;
  GuiManager->SetFadeOut(kShade);
  SetStripShown(false);
  // Comes before HideAfterCustomize, which reads the resting place for the ring and would
  // otherwise use the discarded one.
  if (!save) Game::Instance->LoadControls();
  GuiManager->GuiControls.HideAfterCustomize();
  SetEntriesShown(true);
  if (!save) return;
  Game::Instance->SaveControls();
  Player::Instance->UpdateControlsPosition();
}

void IngameMenu::ResetControls() {
  Game::Instance->CleatControls();
  GuiManager->GuiControls.ShowForCustomize();
}

void IngameMenu::Resume() {
  // Undoes the volume set by Open and the halt made by Show; HideIngameMenu does the rest.
  AudioListener::volume = 1;
  Player::Instance->StopMove(false);
  GuiManager->HideIngameMenu();
}

void IngameMenu::Quit() {
  AudioListener::volume = 1;
  GuiManager->Run(LeaveForMainMenu());
}

Sequence IngameMenu::LeaveForMainMenu() {
  // Comes first because it sets the time scale back from 0 before the fades and the wait begin. It
  // also clears IsOn, so further touches are ignored meanwhile.
  Hide(false);
  Mission::Instance->FadeOutMusic(1);
  GuiManager->FadeOut();
  co_await Seconds(1.1f);
  // Cleared before the main menu loads, so that nothing reaches the abandoned mission through
  // Instance.
  Mission::Instance = nullptr;
  Game::Instance->LoadMainMenu();
}

}  // namespace fb
