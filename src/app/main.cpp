/*
 * Starts the game and turns its outcome into an exit code. Options are read first, then component
 * types and content packs are set up, and only after that is an engine built, put into a scene and
 * run. Failures travel as exceptions to the handler around main, which logs the message and
 * returns 1.
 */
#include <unistd.h>

#include "app/component_types.h"
#include "app/content_packs.h"
#include "app/first_scene.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "platform/device/log.h"

namespace fb {
namespace {

void MountContent(const Options& options) {
  const std::filesystem::path& storage = options.engine.device.storageDirectory;
  // Without the expansion file the first scene still runs, and fetches it.
  if (!MountContentPacks(ProgramDirectory(), storage) && !options.scene.empty()) {
    throw std::runtime_error(ExpansionFileIn(storage).string() +
                             " is missing or damaged: delete it and run ./play");
  }
}

/// False when an exception line was logged.
bool Play(const Options& options) {
  bool clean = true;
  // Set up before the engine is built, so an exception line logged during start-up counts as well.
  const LogListener listener(
      [&](LogLevel level, std::string_view) { clean &= level != LogLevel::Exception; });
  Engine engine(options.engine);
  options.scene.empty() ? EnterFirstScene() : EnterSceneDirectly(options.scene);
  options.frames ? RunUnpaced(engine, *options.frames)
                 : RunPaced(engine, options.engine.display == DisplayMode::Window);
  if (!options.screenshot.empty()) engine.SaveScreenshot(options.screenshot);
  return clean;
}

void RestartProcess(char** argv) {
  // execv returns only when it fails, so the throw is reached only then. On success the new
  // process image takes over with the same arguments.
  execv("/proc/self/exe", argv);
  throw std::runtime_error("the game could not restart itself: start it again");
}

}  // namespace
}  // namespace fb

int main(int argc, char** argv) try {
  const fb::Options options = fb::ParseOptions(argc, argv);
  if (options.exitCode) return *options.exitCode;
  fb::RegisterComponentTypes();
  fb::MountContent(options);
  const bool clean = fb::Play(options);
  // Play has returned by now, so its engine is already destroyed when the process is replaced.
  if (fb::Device::RequestedExit() == fb::ExitRequest::Restart) fb::RestartProcess(argv);
  // Only a run with --frames reports a logged exception as 1; an ordinary game ends with 0 all the
  // same.
  return clean || !options.frames ? 0 : 1;
} catch (const std::exception& error) {
  fb::Log::Error("{}", error.what());
  return 1;
}
