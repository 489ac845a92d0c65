/*
 * Declares the main menu, whose many small entry points for buttons funnel into two private
 * helpers, ShowPlayPanel and AskForNewGame.
 */
#pragma once

#include <string>

#include "game/types.h"
#include "platform/scene/component.h"

namespace fb {

class AudioClip;
class AudioSource;
class Button;
class Popup;
class Text;
class UIPanelSave;

/// The main menu and its play panel.
class UIMenuControll : public Component {
 public:
  // Set in WhenCreated, so it can be used only once the menu exists. The item upgrade panel calls
  // UpdateGold through it without a check.
  static inline Ref<UIMenuControll> m_instace;

  void Describe(Description& d) override;
  void WhenCreated() override;
  void WhenStarted() override;

  void UpdateGold();
  void UpdateGem();
  void SoundClick();
  void PlayClick() { ShowPlayPanel(true); }
  void Back() { ShowPlayPanel(false); }
  void LevelEasy() { AskForNewGame(E_GameDifficulty::Easy); }
  void LevelNormal() { AskForNewGame(E_GameDifficulty::Normal); }
  void LevelHard() { AskForNewGame(E_GameDifficulty::Hard); }
  void YesQuestionNewGame();
  void ResumesingleGame();
  void ResumeArenaGame();
  void ArenaMode();
  void OpenMap();
  void ShowGameObject(Ref<SceneObject> object);
  void CloseGameObject(Ref<SceneObject> object);
  void ShowPopup(Ref<Popup> popup);
  void HidenPopup(Ref<Popup> popup);
  void Openlink(const std::string& link);
  void ExitGame();
  // Does nothing, but Describe registers it by name, so removing it means removing that entry too.
  void SHowads() {}

  Ref<SceneObject> m_panelPlay;
  Ref<SceneObject> m_panelMenu;
  Ref<SceneObject> m_btResumesingle;
  Ref<SceneObject> m_btResumeArena;
  Ref<SceneObject> m_panelsave;
  Ref<UIPanelSave> m_panelSave;
  Asset<AudioClip> m_audiobt;
  Ref<AudioSource> m_audiosource;
  /// Asks before a new story overwrites a saved one.
  Ref<Popup> m_popQuestion;
  // Written by AskForNewGame just before the question is shown, and read by YesQuestionNewGame.
  E_GameDifficulty m_difficult = E_GameDifficulty::Easy;
  Ref<Text> m_txtGoldCurr;
  Ref<Text> m_txtGemcurr;
  Ref<Button> m_btInventory;

 private:
  void ShowPlayPanel(bool shown);
  // Starts the game directly unless a story can be resumed; then the popup decides.
  void AskForNewGame(E_GameDifficulty difficulty);
};

}  // namespace fb
