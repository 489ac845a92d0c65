/*
 * Declares a menu that is driven by one state, MenuState, and by the layer numbers of its buttons.
 * The same number stands for different buttons on different pages, so a layer means something only
 * together with the state. Methods that return a Sequence spread their work over several frames
 * and are started with Run.
 */
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "game/types.h"
#include "platform/scene/component.h"

namespace fb {

class AudioClip;
class AudioSource;

/// The menu of 3D buttons, picked by a ray. A button is known by the layer of its collider.
class MainMenu : public Component {
 public:
  // Busy means that a transition is under way and presses are not acted on.
  enum class E_MenuState { Busy, MainMenu, GameSubmenu, DojoSubmenu, ChaptersSubmenu };

  static constexpr int AchievementsID = 18, GameCenterID = 19, SinglePlayerID = 20, DojoID = 21,
                       ChaptersID = 22, LeaderboardsID = 23, HelpID = 24, MoreGamesID = 25;
  // These overlap the front page on purpose of the state: layer 20 is SinglePlayer there,
  // GameResume here, DojoResume in the dojo and the first chapter on the chapters page.
  static constexpr int GameResumeID = 20, GameNormalID = 21, GameHardID = 22, GameEasyID = 24;
  static constexpr int DojoResumeID = 20, DojoNewID = 21, BackID = 30;
  // Must stay consecutive and in the order of Chapter, because a press is turned into an index by
  // subtracting the first value.
  static constexpr std::array ChapterID{20, 21, 22, 23, 24, 25, 26};
  static constexpr float MaxMusicVolume = 0.7f;

  void Describe(Description& d) override;
  void WhenCreated() override;
  void WhenStarted() override;
  void EveryFrame() override;
  void WhenFocusChanged(bool focused) override;

  // Fades nothing: it only makes the front page take presses again.
  void FadeIn() { MenuState = E_MenuState::MainMenu; }
  void GameCenterPlayerLog();
  void GameCenterNotSupported();
  void GameCenterPlayerFailedToLog(const std::string& /*error*/) { GameCenterPlayerLogOut(); }
  void GameCenterPlayerLogOut();

  Ref<SceneObject> MainLine, MainBackground, SinglePlayer, Dojo, Chapters, Help, MoreGames, ALBackground,
      Achievements, Leaderboards, GameCenter, GameTitle, GameBackground, GameResume, GameEasy, GameNormal,
      GameHard, DojoTitle, DojoBackground, DojoResume, DojoNew, ChaptersTitle, ChaptersBackground,
      ChaptersLocked, Back, Loading;
  std::array<Ref<SceneObject>, 7> Chapter;
  std::vector<Asset<AudioClip>> SoundsButton;
  Asset<AudioClip> SoundMainMenuIn, SoundMainMenuOut, SoundSubMenuIn, SoundSubMenuOut;
  Vec3 Position{};
  E_MenuState MenuState = E_MenuState::MainMenu;
  Ref<AudioSource> Music;

 private:
  using Objects = std::vector<Ref<SceneObject>>;

  static void Play(const Objects& objects, std::string_view clip);
  static void Slide(const Objects& objects, std::string_view clip, bool comingIn);
  void SlideMainMenu(bool comingIn);
  void SlideSubmenu(E_MenuState submenu, bool comingIn);
  void PressInMainMenu(int layer);
  void PressInGameSubmenu(int layer);
  void PressInDojoSubmenu(int layer);
  void PressChapter(int index);
  void StartNewGame(Ref<SceneObject> button, E_GameDifficulty difficulty);
  void SetMusic(Sequence fade);
  Sequence OpenSubmenu(Ref<SceneObject> button, E_MenuState submenu);
  Sequence CloseSubmenu();
  // The arguments are taken by value because the sequence goes on after its caller has returned.
  Sequence Leave(bool silenced, bool covered, std::function<void()> deed);
  Sequence Pause();
  Sequence SwapServiceButtons(Objects leaving, Objects coming);
  Sequence FadeInMusic(float speed);
  Sequence FadeOutMusic(float speed);
  Sequence FadeInLoading();
};

}  // namespace fb
