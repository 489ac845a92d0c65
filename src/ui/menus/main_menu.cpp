/*
 * Runs the main menu as a small state machine over animated 3D buttons. EveryFrame turns a mouse
 * press into the layer of the object hit and, by MenuState, hands it to the handler of the page on
 * show. The handlers play a clip and run a sequence that sets MenuState to Busy, waits for the
 * animations and then opens a page, returns to the front page or leaves for a game mode. Music
 * fades run as sequences of their own under the name "Music", so that a new fade can replace the
 * old one.
 */
#include "ui/menus/main_menu.h"

#include "game/game.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace fb {
namespace {

void DescribeFrontPage(Description& d, MainMenu& menu) {
  d.Field("MainLine", menu.MainLine);
  d.Field("MainBackground", menu.MainBackground);
  d.Field("SinglePlayer", menu.SinglePlayer);
  d.Field("Dojo", menu.Dojo);
  d.Field("Chapters", menu.Chapters);
  d.Field("Help", menu.Help);
  d.Field("MoreGames", menu.MoreGames);
  d.Field("ALBackground", menu.ALBackground);
  d.Field("Achievements", menu.Achievements);
  d.Field("Leaderboards", menu.Leaderboards);
  d.Field("GameCenter", menu.GameCenter);
}

void DescribeSubmenus(Description& d, MainMenu& menu) {
  d.Field("GameTitle", menu.GameTitle);
  d.Field("GameBackground", menu.GameBackground);
  d.Field("GameResume", menu.GameResume);
  d.Field("GameEasy", menu.GameEasy);
  d.Field("GameNormal", menu.GameNormal);
  d.Field("GameHard", menu.GameHard);
  d.Field("DojoTitle", menu.DojoTitle);
  d.Field("DojoBackground", menu.DojoBackground);
  d.Field("DojoResume", menu.DojoResume);
  d.Field("DojoNew", menu.DojoNew);
  d.Field("ChaptersTitle", menu.ChaptersTitle);
  d.Field("ChaptersBackground", menu.ChaptersBackground);
  d.Field("ChaptersLocked", menu.ChaptersLocked);
  d.Field("Back", menu.Back);
}

void DescribeSounds(Description& d, MainMenu& menu) {
  d.Field("SoundsButton", menu.SoundsButton);
  d.Field("SoundMainMenuIn", menu.SoundMainMenuIn);
  d.Field("SoundMainMenuOut", menu.SoundMainMenuOut);
  d.Field("SoundSubMenuIn", menu.SoundSubMenuIn);
  d.Field("SoundSubMenuOut", menu.SoundSubMenuOut);
}

}  // namespace

void MainMenu::Describe(Description& d) {
  DescribeFrontPage(d, *this);
  DescribeSubmenus(d, *this);
  d.Field("Loading", Loading);
  d.Field("Chapter", Chapter);
  DescribeSounds(d, *this);
  d.Method("FadeIn", this, &MainMenu::FadeIn);
  d.Method("GameCenterPlayerLog", this, &MainMenu::GameCenterPlayerLog);
  d.Method("GameCenterNotSupported", this, &MainMenu::GameCenterNotSupported);
  d.Method("GameCenterPlayerFailedToLog", this, &MainMenu::GameCenterPlayerFailedToLog);
  d.Method("GameCenterPlayerLogOut", this, &MainMenu::GameCenterPlayerLogOut);
}

void MainMenu::WhenCreated() {
  // Set here, before WhenStarted begins the first fade, which uses it.
  Music = Object().Get<AudioSource>();
  Position = Object().Position();
  // The cover stays hidden until FadeInLoading shows it.
  Loading->SetActiveWithChildren(false);
}

void MainMenu::WhenStarted() {
  Assets::ReleaseUnused();
  SetMusic(FadeInMusic(0.1f));
  Game::Instance->GameState = E_GameState::MainMenu;
}

void MainMenu::WhenFocusChanged(bool focused) {
  // Music is null until WhenCreated has run. On regained focus the track starts again from
  // silence.
  if (focused && Music) SetMusic(FadeInMusic(0.1f));
}

void MainMenu::EveryFrame() {
  if (!Input::WasMousePressed()) return;
  const auto hit =
      Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::MousePosition()), Physics::kUnlimited);
  if (!hit) return;
  // Plays for whatever the ray hits, even while the menu is Busy and the press is otherwise
  // ignored.
  AudioSource::PlayAtPoint(Random::Pick(SoundsButton), Position);
  const int layer = hit->collider->Object().layer;
  if (MenuState == E_MenuState::Busy) return;
  if (MenuState == E_MenuState::MainMenu) return PressInMainMenu(layer);
  // Back is tested once for all submenus, before their own layers.
  if (layer == BackID) return Run(CloseSubmenu());
  if (MenuState == E_MenuState::GameSubmenu) return PressInGameSubmenu(layer);
  // Only the chapters page is left for the second branch. Its layers are turned into an index:
  // layer 22 minus 20 gives Chapter[2].
  MenuState == E_MenuState::DojoSubmenu ? PressInDojoSubmenu(layer) : PressChapter(layer - ChapterID[0]);
}

// Layers without a case do nothing.
void MainMenu::PressInMainMenu(int layer) {
  switch (layer) {
    case AchievementsID: Play({Achievements}, "AandL_press"); return Run(Pause());
    case LeaderboardsID: Play({Leaderboards}, "AandL_press"); return Run(Pause());
    case GameCenterID: return Run(Pause());
    case SinglePlayerID: Log::Info("Click"); return Run(OpenSubmenu(SinglePlayer, E_MenuState::GameSubmenu));
    case DojoID: return Run(OpenSubmenu(Dojo, E_MenuState::DojoSubmenu));
    case ChaptersID: return Run(OpenSubmenu(Chapters, E_MenuState::ChaptersSubmenu));
    case MoreGamesID: Play({MoreGames}, "MainButtonsPress"); return Run(Leave(true, false, Device::Quit));
    case HelpID:
      Play({Help}, "MainButtonsPress");
      // The state returns to MainMenu once the tutorial has been started, since Leave itself ends
      // in Busy.
      return Run(Leave(true, true, [this] {
        Game::Instance->StartTutorial();
        FadeIn();
      }));
  }
}

void MainMenu::PressInGameSubmenu(int layer) {
  if (layer == GameEasyID) StartNewGame(GameEasy, E_GameDifficulty::Easy);
  if (layer == GameNormalID) StartNewGame(GameNormal, E_GameDifficulty::Normal);
  if (layer == GameHardID) StartNewGame(GameHard, E_GameDifficulty::Hard);
  if (layer != GameResumeID) return;
  Play({GameResume}, "press");
  Run(Leave(true, true, [] { Game::Instance->ResumeSinglePlayer(); }));
  MenuState = E_MenuState::GameSubmenu;
}

void MainMenu::StartNewGame(Ref<SceneObject> button, E_GameDifficulty difficulty) {
  Play({button}, "press");
  Run(Leave(true, true, [difficulty] { Game::Instance->StartNewGame(difficulty); }));
}

void MainMenu::PressInDojoSubmenu(int layer) {
  if (layer != DojoNewID && layer != DojoResumeID) return;
  const bool anew = layer == DojoNewID;
  Play({anew ? DojoNew : DojoResume}, "press");
  // Not silenced: the menu music plays on while the dojo starts.
  Run(Leave(false, true,
            [anew] { anew ? Game::Instance->StartSurvivalMode() : Game::Instance->ResumeSurvivalMode(); }));
}

void MainMenu::PressChapter(int index) {
  // Other objects can be hit on this page too, and their layers may give an index outside the
  // array.
  if (index < 0 || index >= std::ssize(Chapter)) return;
  Play({Chapter[index]}, "press");
  Run(Leave(true, true, [index] { Game::Instance->StartChapterMode(index); }));
}

void MainMenu::Play(const Objects& objects, std::string_view clip) {
  for (const Ref<SceneObject>& object : objects) object->Get<Animator>()->Play(clip);
}

/// What is out of sight cannot be hit.
void MainMenu::Slide(const Objects& objects, std::string_view clip, bool comingIn) {
  Play(objects, clip);
  for (const Ref<SceneObject>& object : objects) {
    // Objects without a collider, such as plain decoration, are only animated.
    if (const Ref<Collider> collider = object->Get<Collider>()) collider->SetEnabled(comingIn);
  }
}

void MainMenu::SlideMainMenu(bool comingIn) {
  AudioSource::PlayAtPoint(comingIn ? SoundMainMenuIn : SoundMainMenuOut, Position);
  Play({MainBackground}, comingIn ? "toMainMenu" : "toSubmenu");
  Play({MainLine}, comingIn ? "ButtonLineIn" : "ButtonLineOut");
  Slide({SinglePlayer, Dojo, Chapters, Help, MoreGames, GameCenter},
        comingIn ? "MainButtonsIn" : "MainButtonsOut", comingIn);
}

// Both directions build the same list, so what slid in also slides out. The resume buttons take
// part only when there is something to resume; otherwise they are neither moved nor made
// pressable.
void MainMenu::SlideSubmenu(E_MenuState submenu, bool comingIn) {
  Objects objects{ChaptersTitle, ChaptersBackground, ChaptersLocked};
  if (submenu == E_MenuState::GameSubmenu) {
    objects = {GameTitle, GameBackground, GameEasy, GameNormal, GameHard};
    if (Game::IsResumePossible(E_GameType::SinglePlayer)) objects.push_back(GameResume);
  } else if (submenu == E_MenuState::DojoSubmenu) {
    objects = {DojoTitle, DojoBackground, DojoNew};
    if (Game::IsResumePossible(E_GameType::Survival)) objects.push_back(DojoResume);
  } else {
    // Only unlocked chapters come in. With 3 unlocked the first three buttons are added, and the
    // clamp keeps a count below 0 or above 7 within the array.
    objects.insert(objects.end(), Chapter.begin(),
                   Chapter.begin() + std::clamp<int>(Game::GetUnlockedMission(), 0, Chapter.size()));
  }
  // The title must be first in each list. It gets its own clip here, and Back takes its place, so
  // that Back slides and has its collider switched along with the buttons.
  Play({std::exchange(objects.front(), Back)}, comingIn ? "TitleIn" : "TitleOut");
  Slide(objects, comingIn ? "in" : "out", comingIn);
  AudioSource::PlayAtPoint(comingIn ? SoundSubMenuIn : SoundSubMenuOut, Position);
}

Sequence MainMenu::OpenSubmenu(Ref<SceneObject> button, E_MenuState submenu) {
  button->Get<Animator>()->Play("MainButtonsPress");
  // Blocks further presses for the 0.4 seconds until the submenu comes in.
  MenuState = E_MenuState::Busy;
  co_await Seconds(0.1f);
  SlideMainMenu(false);
  co_await Seconds(0.3f);
  // The state changes only now, so the submenu's layers are not acted on before its buttons
  // appear.
  SlideSubmenu(MenuState = submenu, true);
}

Sequence MainMenu::CloseSubmenu() {
  Back->Get<Animator>()->Play("press");
  // The page to close has to be remembered before Busy overwrites it.
  const E_MenuState submenu = std::exchange(MenuState, E_MenuState::Busy);
  co_await Seconds(0.1f);
  SlideSubmenu(submenu, false);
  co_await Seconds(submenu == E_MenuState::ChaptersSubmenu ? 0.1f : 0.3f);
  SlideMainMenu(true);
  FadeIn();
}

// The deed runs 0.4 seconds after the press. The music fade and the cover run beside this sequence
// and fit into its last 0.3 seconds: the fade takes about 0.25 and the cover about 0.1. The state
// stays Busy unless the deed changes it.
Sequence MainMenu::Leave(bool silenced, bool covered, std::function<void()> deed) {
  MenuState = E_MenuState::Busy;
  co_await Seconds(0.1f);
  if (silenced) SetMusic(FadeOutMusic(4));
  if (covered) Run(FadeInLoading());
  co_await Seconds(0.3f);
  deed();
}

// Ignores presses for 0.4 seconds, then opens the front page to them again.
Sequence MainMenu::Pause() {
  MenuState = E_MenuState::Busy;
  co_await Seconds(0.4f);
  FadeIn();
}

void MainMenu::SetMusic(Sequence fade) {
  // Two fades at once would pull the volume in opposite directions, and neither loop might reach
  // its end.
  StopSequences("Music");
  Run(std::move(fade), "Music");
}

Sequence MainMenu::FadeInMusic(float speed) {
  Music->volume = 0;
  Music->Play();
  while (Music->volume < MaxMusicVolume) {
    // The step is a share of the full volume, so speed counts full fades per second: 0.1 takes
    // about 10 seconds to reach 0.7. MoveTowards does not overshoot, so the loop ends exactly at
    // the limit.
    Music->volume = MoveTowards(Music->volume, MaxMusicVolume, speed * Time::Delta() * MaxMusicVolume);
    co_await EndOfFrame();
  }
}

Sequence MainMenu::FadeOutMusic(float speed) {
  // Starts from full volume, even if a fade in was cut short.
  for (Music->volume = MaxMusicVolume; Music->volume > 0;) {
    Music->volume = MoveTowards(Music->volume, 0, speed * Time::Delta() * MaxMusicVolume);
    co_await EndOfFrame();
  }
  Music->Stop();
}

Sequence MainMenu::FadeInLoading() {
  Loading->SetActiveWithChildren(true);
  MeshRenderer& cover = *Loading->Get<MeshRenderer>();
  for (float alpha = 0; alpha < 1; alpha += 10 * Time::Delta()) {
    cover.SetColor("_Color", kWhite.WithAlpha(alpha));
    co_await EndOfFrame();
  }
  // The loop ends with the last alpha drawn still below 1, so full cover is set here.
  cover.SetColor("_Color", kWhite);
}

void MainMenu::GameCenterPlayerLog() {
  // Service events count only on the front page. In a submenu or while Busy they are dropped, as
  // the buttons concerned are then out of reach.
  if (MenuState == E_MenuState::MainMenu)
    Run(SwapServiceButtons({ALBackground, GameCenter}, {ALBackground, Achievements, Leaderboards}));
}

void MainMenu::GameCenterNotSupported() {
  if (MenuState == E_MenuState::MainMenu) Slide({ALBackground, GameCenter}, "AandL_out", false);
}

void MainMenu::GameCenterPlayerLogOut() {
  if (MenuState == E_MenuState::MainMenu)
    Run(SwapServiceButtons({ALBackground, Achievements, Leaderboards}, {ALBackground, GameCenter}));
}

// ALBackground is in both lists, so it leaves with the old buttons and comes back with the new
// ones. The 0.2 second wait lets the first clip play before the second replaces it.
Sequence MainMenu::SwapServiceButtons(Objects leaving, Objects coming) {
  MenuState = E_MenuState::Busy;
  Slide(leaving, "AandL_out", false);
  co_await Seconds(0.2f);
  Slide(coming, "AandL_in", true);
  FadeIn();
}

}  // namespace fb
