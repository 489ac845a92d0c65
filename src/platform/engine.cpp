/*
 * Builds the systems of a run in a fixed order and drives them one frame at a time. The order of
 * the members in Systems is the order of starting, and its reverse the order of teardown. Step
 * fixes the order within a frame.
 */
#include "platform/engine.h"

#include <optional>

#include "platform/audio/mixer.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/net/http.h"
#include "platform/physics/physics_world.h"
#include "platform/render/display.h"
#include "platform/render/drawable.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/storage/settings.h"
#include "platform/widgets/font.h"
#include "platform/widgets/presses.h"
#include "platform/widgets/widget_layer.h"

namespace fb {
namespace {

/// The state that is no system's own: set up before them and dropped after them.
struct RunState {
  // These are process-wide, so whatever an earlier run left is cleared before the first system is
  // constructed. The old overrides go before the new ones are added, or both would apply.
  explicit RunState(const EngineOptions& options) {
    Device::Reset(options.device);
    Time::Reset();
    Texture::SetQualityLimit(0);
    Input::Reset();
    Random::Seed(options.seed);
    ComponentRegistry::ClearOverrides();
    for (const std::string& assignment : options.overrides) ComponentRegistry::Override(assignment);
  }
};

/// Lets go of scenes and assets once the objects are gone, while the systems that they use still stand.
struct ContentRelease {
  ~ContentRelease() {
    Scenes::Reset();
    Assets::ReleaseAll();
  }
};

std::optional<Display> OpenDisplay(DisplayMode mode) {
  if (mode == DisplayMode::None) return std::nullopt;
  return std::optional<Display>(std::in_place, mode == DisplayMode::Window);
}

Mixer::Outlet Outlet(const EngineOptions& options) {
  // Recording wins over a device when both options are set.
  if (options.recordSound) return Mixer::Outlet::Memory;
  return options.sound ? Mixer::Outlet::Device : Mixer::Outlet::None;
}

}  // namespace

/// In the order in which they start.
struct Engine::Systems {
  explicit Systems(const EngineOptions& options)
      : run(options),
        settings(options.device.dataDirectory),
        display(OpenDisplay(options.display)),
        mixer(Outlet(options)) {}

  RunState run;
  SettingsStore settings;
  std::optional<Display> display;
  Mixer mixer;
  PhysicsWorld physics;
  WidgetLayer widgets;
  // Sits between the systems and the world because members are destroyed in reverse: the world
  // goes first, then scenes and assets, and only then the widgets, physics, mixer and display.
  ContentRelease content;
  World world;
};

Engine::Engine(const EngineOptions& options) : systems_(std::make_unique<Systems>(options)) {}

Engine::~Engine() = default;

void Engine::Step(bool draw) {
  World& world = systems_->world;
  Time::BeginFrame();
  if (systems_->display) systems_->display->PollEvents();
  // Whatever was fed to Input by now shows in this frame; later reports wait for the next.
  Input::BeginFrame();
  // A scene that arrived at the end of the last frame starts before its widgets take presses.
  world.RunStarts();
  Presses::Dispatch();
  Http::Poll();
  // A second pass, so that anything brought in by a press or an answer starts before physics and
  // the frame step.
  world.RunStarts();
  StepPhysics();
  world.Run(Step::Frame);
  world.Timers().RunDue();
  world.Run(Step::Animation);
  systems_->physics.FollowAll();
  world.Run(Step::AfterFrame);
  Mixer::Update();
  Drawable::UpdateVisibility();
  const bool drawn = draw && systems_->display;
  if (drawn) systems_->display->Draw();
  world.Timers().RunEndOfFrame();
  world.CollectGarbage();
  Font::Trim();
  // EndFrame stands on the left so that it runs in every frame; behind `drawn`, the && would skip
  // it whenever nothing was drawn.
  pictureOutlivesScene_ = Scenes::EndFrame() && drawn;
}

Asset<Texture> Engine::Screenshot() {
  // Without a display, an offscreen one is made on the first screenshot and kept for the rest of
  // the run.
  if (!systems_->display) systems_->display.emplace(false);
  return pictureOutlivesScene_ ? systems_->display->LastPicture() : systems_->display->Screenshot();
}

void Engine::SaveScreenshot(const std::filesystem::path& file) { Screenshot()->SaveAsPng(file); }

FrameStatistics Engine::Statistics() const {
  return systems_->display ? systems_->display->Statistics() : FrameStatistics();
}

void Engine::StepPhysics() {
  // Runs as many steps as Time grants, which may be none in a short frame.
  while (Time::BeginPhysicsStep()) {
    systems_->world.Run(Step::Physics);
    systems_->physics.FollowAll();
    systems_->physics.ReportTriggers();
  }
}

}  // namespace fb
