/*
 * Starts a run either at the first listed scene or straight in a named one, for which it first
 * sets up what that scene relies on.
 */
#include "app/first_scene.h"

#include <fmt/format.h>

#include "game/game.h"
#include "game/loadingscene.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scenes.h"

namespace fb {
namespace {

// The story levels must hold places 1 to 7 in the list of scenes.
constexpr int kStoryLevels = 7;

void MakePersistentObjects() {
  const auto objects = Assets::Document("boot/shortcut.scene");
  SceneBuilder::ForScene(*objects).Finish();
}

// A story level is played as a chapter, which leaves the story's checkpoint alone.
void StartModeOf(int sceneIndex, Game& game) {
  const std::string& name = Scenes::Names()[sceneIndex];
  // Chapters count from 0, so scene 1 starts chapter 0 and scene 7 chapter 6.
  if (sceneIndex >= 1 && sceneIndex <= kStoryLevels) game.StartChapterMode(sceneIndex - 1);
  if (name == "dojo") game.StartSurvivalMode();
  if (name == "tutorial") game.StartTutorial();
  game.NextLevelToLoad = Loadingscene::namescene = kMenuScene;
}

void LoadNow(const std::string& name) {
  Scenes::Load(name);
  Scenes::EndFrame();
}

}  // namespace

void EnterFirstScene() { LoadNow(Scenes::Names().at(0)); }

void EnterSceneDirectly(const std::string& name) {
  const int index = Scenes::IndexOf(name);
  // Tested before anything is made, so an unknown name changes nothing.
  if (index < 0) {
    throw std::runtime_error(
        fmt::format("there is no scene \"{}\"; choose one of {}", name, fmt::join(Scenes::Names(), ", ")));
  }
  // Has to precede the use of Game::Instance below.
  MakePersistentObjects();
  StartModeOf(index, *Game::Instance);
  LoadNow(name);
}

}  // namespace fb
