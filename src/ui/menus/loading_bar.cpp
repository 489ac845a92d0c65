/*
 * Runs a bar that advances by a fixed step per frame and starts the chosen game mode near its end,
 * and holds a few small helpers for buttons and keys. The bar measures frames, not the progress of
 * any loading.
 */
#include "ui/menus/loading_bar.h"

#include "game/game.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/slider.h"

namespace fb {

void LoadingBar::Describe(Description& d) {
  d.Field("m_slider", m_slider);
  d.Field("m_nameScene", m_nameScene);
  d.Field("m_mode", m_mode);
  d.Field("m_index", m_index);
}

void LoadingBar::WhenEnabled() {
  // Resetting both the bar and m_end lets the same object be used again each time it is enabled.
  m_slider->SetValue(0);
  m_end = false;
  Time::SetScale(1);
}

void LoadingBar::EveryFrame() {
  m_slider->SetValue(m_slider->Value() + 0.002f);
  // At 0.002 a frame, 0.95 is passed after about 475 frames. Below that the || stops before the
  // exchange, so m_end is set only on the frame that starts the mode, and later frames return
  // here.
  if (m_slider->Value() <= 0.95f || std::exchange(m_end, true)) return;
  Log::Info("Loading End");
  StartMode();
}

void LoadingBar::StartMode() const {
  Game& game = *Game::Instance;
  switch (m_mode) {
    case ModeLoading::Easy: return game.StartNewGame(E_GameDifficulty::Easy);
    case ModeLoading::Normal: return game.StartNewGame(E_GameDifficulty::Normal);
    case ModeLoading::Hard: return game.StartNewGame(E_GameDifficulty::Hard);
    case ModeLoading::ResumeSingle: return game.ResumeSinglePlayer();
    case ModeLoading::ResumeArena: return game.ResumeSurvivalMode();
    case ModeLoading::ModeArena: return game.StartSurvivalMode();
    case ModeLoading::OpenScene: return game.StartChapterMode(m_index);
  }
}

void UIPanelSave::Describe(Description& d) {
  d.Field("m_loading", m_loading);
  d.Method("YesClick", this, &UIPanelSave::YesClick);
}

void NewBehaviourScript::Describe(Description& d) {
  d.Method("LoadLevel", this, &NewBehaviourScript::LoadLevel);
}

void NewBehaviourScript::LoadLevel(const std::string& scene) { Scenes::Load(scene); }

void GameObjectByButton::Describe(Description& d) {
  d.Field("key", key);
  d.Field("target", target);
}

void GameObjectByButton::EveryFrame() {
  if (Input::WasKeyPressed(key)) target->SetActive(!target->IsActiveSelf());
}

}  // namespace fb
