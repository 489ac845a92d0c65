/*
 * Swaps the running scene for another at the end of a frame. Load and LoadInBackground only leave
 * a request in state.incoming; each EndFrame then either builds a further slice of it or activates
 * it. After Load the world is leaving its scene, so the whole build happens in one go.
 */
#include "platform/scene/scenes.h"

#include <strings.h>

#include <algorithm>

#include "platform/scene/scene_builder.h"
#include "platform/scene/world.h"

namespace fb {
namespace {

/// The share of a background load that one frame does.
constexpr float kSlice = 0.05f;

struct IncomingScene {
  explicit IncomingScene(int sceneIndex) : index(sceneIndex) {}

  void BuildUpTo(float share) {
    if (!builder) {
      const std::string name = "scenes/" + Scenes::Names()[index] + ".scene";
      description = Assets::Document(name);
      if (!description) throw ContentError(name + ": not in the content packs");
      builder = SceneBuilder::ForScene(*description);
    }
    builder->ReadFields(built = Clamp01(share));
    // Half built shows as 0.45, fully built as 0.9, which is kReady.
    load.progress = built * BackgroundLoad::kReady;
  }

  int index;
  // Declared before the builder, which points into it and so must be destroyed first.
  std::shared_ptr<const Data> description;
  std::optional<SceneBuilder> builder;
  float built = 0;
  BackgroundLoad load;
};

struct State {
  std::vector<std::string> names;
  int current = -1;
  std::unique_ptr<IncomingScene> incoming;
} state;

// Outside State, so that Reset keeps the registrations.
std::vector<void (*)()> cleanUps;

bool Request(std::string_view name) {
  if (!Scenes::Exists(name)) {
    Log::Error("There is no scene \"{}\"", name);
    return false;
  }
  state.incoming = std::make_unique<IncomingScene>(Scenes::IndexOf(name));
  return true;
}

void Activate(const std::unique_ptr<IncomingScene> scene) {
  // Done before the old scene is destroyed: a damaged scene throws while the old one still stands.
  scene->BuildUpTo(1);
  World::Current().DestroyScene();
  for (const auto cleanUp : cleanUps) cleanUp();
  // Set before Finish, whose creation steps may ask for the current scene and its clock.
  state.current = scene->index;
  Time::RestartLevelClock();
  scene->builder->Finish();
  Assets::ReleaseUnused();
}

}  // namespace

const std::vector<std::string>& Scenes::Names() {
  if (state.names.empty()) {
    if (const auto index = Assets::Document("scenes/index.data")) Read(*index, state.names, {});
  }
  return state.names;
}

int Scenes::IndexOf(std::string_view name) {
  const auto& names = Names();
  const auto found = std::ranges::find_if(names, [name](const std::string& known) {
    // Without the size test "Dock" would match "Dock2", as only name.size() characters are
    // compared.
    return known.size() == name.size() && strncasecmp(known.data(), name.data(), name.size()) == 0;
  });
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

bool Scenes::Exists(std::string_view name) { return IndexOf(name) >= 0; }

void Scenes::Load(std::string_view name) {
  if (Request(name)) World::Current().BeginLeavingScene();
}

Ref<BackgroundLoad> Scenes::LoadInBackground(std::string_view name) {
  return Request(name) ? &state.incoming->load : nullptr;
}

const std::string& Scenes::CurrentName() {
  static const std::string kNone;
  return state.current < 0 ? kNone : state.names[state.current];
}

int Scenes::CurrentIndex() { return state.current; }

void Scenes::WhenSceneEnds(void (*cleanUp)()) {
  if (std::ranges::find(cleanUps, cleanUp) == cleanUps.end()) cleanUps.push_back(cleanUp);
}

void Scenes::Reset() {
  state = {};
  for (const auto cleanUp : cleanUps) cleanUp();
}

bool Scenes::EndFrame() {
  if (!state.incoming) return false;
  IncomingScene& scene = *state.incoming;
  // A finished background build is activated by a later call than the one that completed it, and
  // waits as long as allowActivation is false.
  if (World::Current().IsSceneLeaving() || (scene.built >= 1 && scene.load.allowActivation)) {
    Activate(std::move(state.incoming));
    return true;
  }
  scene.BuildUpTo(scene.built + kSlice);
  return false;
}

}  // namespace fb
