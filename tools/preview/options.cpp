/*
 * Fills an Options from the command line with CLI11. The Add functions only register options that
 * refer to fields of the one Options in ParseOptions; the values arrive when parse runs, so that
 * object has to outlive the parsing. Fields that are not given keep their defaults, and an empty
 * optional or a zero tells the stage code to choose for itself.
 */
#include "preview/options.h"

#include <CLI/CLI.hpp>
#include <filesystem>

namespace fb::preview {
namespace {

// The callback runs during parse, after this function has returned. It refers to the caller's
// optional, which stays empty unless the option is given.
void AddPoint(CLI::App& app, const char* name, std::optional<Vec3>& point, const char* help) {
  app.add_option_function<std::array<float, 3>>(
         name, [&](const auto& xyz) { point = Vec3(xyz[0], xyz[1], xyz[2]); }, help)
      ->delimiter(',');
}

void AddCameraOptions(CLI::App& app, Options& options) {
  // One argument holds all views, as in play,side. Without allow_extra_args(false) the list would
  // also swallow the names that follow it. The permitted names must match the keys of kViews,
  // where Stage::Frame looks them up with at().
  app.add_option("--view", options.views, "Several give a row each")
      ->delimiter(',')
      ->allow_extra_args(false)
      ->check(CLI::IsMember({"play", "front", "quarter", "side", "back", "top"}));
  AddPoint(app, "--eye", options.eye, "x,y,z of the camera");
  AddPoint(app, "--target", options.target,
           "x,y,z that it looks at; alone, in a scene, gives the play camera");
  // The range leaves out 0, which stands for no choice, and stays below 180, where the tangent in
  // Stage::Frame has no finite value.
  app.add_option("--fov", options.fieldOfView, "Degrees")->check(CLI::Range(1.f, 170.f));
  app.add_option("--zoom", options.zoom, "Above 1 is nearer")->check(CLI::PositiveNumber);
}

void AddSheetOptions(CLI::App& app, Options& options) {
  app.add_option("-o,--out", options.out, "The PNG file")->capture_default_str();
  // 640x360 is split at the x, and the range applies to each of the two numbers.
  app.add_option_function<std::array<int, 2>>(
         "--size",
         [&](const auto& size) {
           options.size = {size[0], size[1]};
         },
         "WxH of one picture")
      ->delimiter('x')
      ->check(CLI::Range(16, 4096));
  // Left at 0 when not given: clips then take 8 pictures and objects 1.
  app.add_option("--frames", options.frames, "Pictures of each clip, or over --seconds")
      ->check(CLI::Range(1, 64));
  app.add_option("--columns", options.columns, "Pictures in a row")->check(CLI::Range(1, 64));
  app.add_option("--seconds", options.seconds, "How long particles and clips run");
}

void AddStageOptions(CLI::App& app, Options& options) {
  app.add_option("--baked", options.baked, "The baked content")->capture_default_str();
  app.add_option("--material", options.material,
                 "For models (default: character when skinned, else scenery)");
  app.add_option("--clip", options.clip, "The clip that models play");
  app.add_option("--clips-from", options.clipFiles, "Other files with clips for the model")->delimiter(',');
  app.add_option("--light", options.light, "A scene to take the Lighting from");
  app.add_option("--figure", options.figures, "Models to stand at a scene's target")->delimiter(',');
  app.add_flag("--no-fog", options.noFog, "For a look from afar");
  app.add_flag("--all-active", options.allActive, "Shows inactive objects too");
}

// All subjects write to the same names, which works because exactly one of them may be given. With
// fallthrough, the options of the app are also accepted after the subject.
void AddSubject(CLI::App& app, Options& options, const char* name, Options::Subject subject,
                const char* help) {
  CLI::App* command = app.add_subcommand(name, help)->fallthrough();
  command->add_option("names", options.names)->required();
  // The subject is captured by value because this parameter is gone by the time parse calls back.
  command->callback([&options, subject] { options.subject = subject; });
}

}  // namespace

Options ParseOptions(int count, char** arguments) {
  Options options;
  // Resolves the link to the running program, so the default lies beside it whatever the working
  // directory is. It must be set before AddStageOptions, which captures it for the help text.
  options.baked = std::filesystem::canonical("/proc/self/exe").parent_path() / "baked";
  CLI::App app("Draws baked content to a PNG file, without the game's rules.");
  AddSubject(app, options, "model", Options::Subject::Models, "MODEL...: a line-up");
  AddSubject(app, options, "clip", Options::Subject::Clips,
             "MODEL [CLIP...]: a row for each clip, or for all");
  AddSubject(app, options, "object", Options::Subject::Objects, "TEMPLATE...: a row for each");
  AddSubject(app, options, "scene", Options::Subject::Scene, "SCENE [x,y,z...]: a picture of each target");
  AddCameraOptions(app, options);
  AddSheetOptions(app, options);
  AddStageOptions(app, options);
  try {
    app.require_subcommand(1)->parse(count, arguments);
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives here as a ParseError. The app prints the text or the mistake
    // and gives the matching exit code.
    std::exit(app.exit(error));
  }
  return options;
}

}  // namespace fb::preview
