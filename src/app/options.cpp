/*
 * Turns the command line into an Options value. Defaults are filled in first, the parser then
 * writes over them through references into that same object, and the display and sound modes are
 * worked out last from the result. Help and parse errors end up as an exit code in the returned
 * value instead of leaving as exceptions.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/device/log.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;

fs::path DefaultDataDirectory() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An empty or relative value is passed over in favour of HOME.
  if (dataHome && *dataHome == '/') return fs::path(dataHome) / "fiveblades";
  const char* home = std::getenv("HOME");
  // Without HOME the path is relative to the working directory.
  return fs::path(home ? home : ".") / ".local/share/fiveblades";
}

IVec2 ParseSize(const std::string& text) {
  IVec2 size{};
  char rest = 0;
  // The last conversion catches leftovers: "1280x720" fills two items and passes, "1280x720p"
  // fills three and is refused. Five characters a number keep the values far inside the range of
  // int.
  const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
  if (!wellFormed || std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide) {
    throw CLI::ValidationError(
        fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));
  }
  return size;
}

void SetLogLevel(const std::string& name) {
  // Any name but the first two gives Error, so the list check on the option is what turns mistyped
  // names away.
  Log::SetLevel(name == "info" ? LogLevel::Info : name == "warning" ? LogLevel::Warning : LogLevel::Error);
}

// The parser keeps references to options and headless, so both must stay alive until parsing is
// done.
void DeclareOptions(CLI::App& app, Options& options, bool& headless) {
  DeviceFacts& device = options.engine.device;
  app.add_option("--data-dir", device.dataDirectory, "Saves and settings")->type_name("DIR");
  app.add_option("--storage", device.storageDirectory,
                 "Stands for external storage; holds the expansion file")
      ->type_name("DIR");
  app.add_option_function<std::string>(
         "--size", [&device](const std::string& text) { device.screenSize = ParseSize(text); },
         "Screen size (1280x720)")
      ->type_name("WxH");
  app.add_option("--seed", options.engine.seed, "The same seed and input give the same run");
  app.add_option_function<std::string>("--log-level", SetLogLevel, "The lowest level printed (warning)")
      ->check(CLI::IsMember({"info", "warning", "error"}));
  app.add_option("--scene", options.scene, "Go straight to this scene")->type_name("NAME");
  // Each --set takes one value; a repeatable option would otherwise also swallow the words after
  // it.
  app.add_option("--set", options.engine.overrides, "Override a scene value; may be repeated")
      ->type_name("Type.field=V")
      ->allow_extra_args(false);
  CLI::Option* noDisplay = app.add_flag("--headless", headless, "No window, drawing or sound");
  // At least 1, because RunUnpaced draws its picture on the last frame and with 0 there would be
  // none.
  app.add_option("--frames", options.frames,
                 "Run this many frames unpaced, then exit: 1 if an exception was logged")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""));
  app.add_option("--screenshot", options.screenshot, "Write the last frame as PNG; needs no display")
      ->type_name("FILE")
      ->needs("--frames")
      ->excludes(noDisplay);
}

Options Defaults() {
  Options options;
  options.engine.device.dataDirectory = DefaultDataDirectory();
  options.engine.device.storageDirectory = ProgramDirectory() / "storage";
  options.engine.seed = std::random_device()();
  return options;
}

}  // namespace

// Follows the kernel's link to the running binary, so the result depends neither on the working
// directory nor on how the program was called.
fs::path ProgramDirectory() { return fs::read_symlink("/proc/self/exe").parent_path(); }

Options ParseOptions(int argc, const char* const* argv) {
  Options options = Defaults();
  bool headless = false;
  CLI::App app("Five Blades, a sword-fighting game.", "fiveblades");
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("error: {} (--help lists the options)\n", error.what());
  });
  DeclareOptions(app, options, headless);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Printing happens inside app.exit, which gives 0 for help. Each other code is folded into 2,
    // apart from the 1 that main returns for failures while running.
    options.exitCode = app.exit(error) == 0 ? 0 : 2;
  }
  // Headless comes first, then a screenshot path selects drawing without a window. Sound goes with
  // a window only.
  options.engine.display = headless                     ? DisplayMode::None
                           : options.screenshot.empty() ? DisplayMode::Window
                                                        : DisplayMode::Offscreen;
  options.engine.sound = options.engine.display == DisplayMode::Window;
  return options;
}

}  // namespace fb
