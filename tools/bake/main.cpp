/*
 * Runs the whole bake from the command line: it bakes the sources, checks the scenes and then
 * writes the two packs. The order matters, since the check reads the baked files and the packs are
 * filled from them. Mistakes in one step stop the run before the next unless --keep-going is set,
 * and even then the exit code is 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/component_types.h"
#include "app/content_packs.h"
#include "bake/baker.h"
#include "bake/check/scene_check.h"
#include "bake/core/files.h"
#include "bake/pack_writer.h"

namespace fb::bake {
namespace {

namespace fs = std::filesystem;

struct Options {
  fs::path project = ".";
  fs::path out = "build";
  std::string only;
  bool keepGoing = false;
};

bool Report(const std::vector<std::string>& errors) {
  for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
  return errors.empty();
}

void WritePacks(const Options& options, SceneCheck& check) {
  const fs::path baked = options.out / "baked";
  FileSet first = check.FilesOfFirstScene(), rest;
  // The first pack gets what the first scene opened and all that lies in boot/; the remaining
  // baked files go into the expansion file. The whole baked folder is listed, so a run with --only
  // still writes full packs.
  for (const std::string& file : FilesBelow(baked)) {
    (first.contains(file) || file.starts_with("boot/") ? first : rest).insert(file);
  }
  WritePack(FirstPackIn(options.out), baked, first);
  WritePack(ExpansionFileIn(options.out / "storage"), baked, rest);
}

bool PacksAreCurrent(const fs::path& out) {
  const fs::path expansion = ExpansionFileIn(out / "storage");
  if (!fs::exists(FirstPackIn(out)) || !fs::exists(expansion)) return false;
  return std::ranges::all_of(FilesBelow(out / "baked"), [&](const std::string& file) {
    // The first pack's time is enough to compare with, as WritePacks writes that pack before the
    // expansion file.
    return fs::last_write_time(out / "baked" / file) <= fs::last_write_time(FirstPackIn(out));
  });
}

bool BakeProject(const Options& options) {
  Sources sources(options.project / "content");
  const Baker::Result result =
      Baker(sources, options.project / "tools/bake", options.out / "baked").Run(options.only);
  const bool baked = Report(result.errors);
  if (!baked && !options.keepGoing) return false;
  // The component types must be registered before SceneCheck builds scenes out of them.
  RegisterComponentTypes();
  SceneCheck check(sources, options.out / "baked");
  const bool checked = Report(check.CheckAll(options.only));
  if (!checked && !options.keepGoing) return false;
  // A removed file leaves no time to compare, so removals are asked about separately.
  if (result.removed > 0 || !PacksAreCurrent(options.out)) WritePacks(options, check);
  return baked && checked;
}

}  // namespace
}  // namespace fb::bake

int main(int argc, char** argv) try {
  fb::bake::Options options;
  CLI::App app("Turns the sources in content/ into the game's two packs.");
  app.add_option("--project", options.project, "The project's folder")->check(CLI::ExistingDirectory);
  app.add_option("--out", options.out, "The build folder");
  app.add_option("--only", options.only, "Bake and check only the sources whose name contains this");
  app.add_flag("--keep-going", options.keepGoing, "Write the packs in spite of mistakes");
  // On a bad option or --help this macro prints its message and returns from main.
  CLI11_PARSE(app, argc, argv);
  return fb::bake::BakeProject(options) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
