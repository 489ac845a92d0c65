/*
 * Reads the command line into a plan, prepares the content and plays the chosen mode once, or
 * twice to compare the outcomes. Each run catches its own failure and still prints its report, and
 * the exit code is 0 only if every run asked for finished clean and the hashes agree.
 */
#include <CLI/CLI.hpp>
#include <map>

#include "app/component_types.h"
#include "app/content_packs.h"
#include "platform/content/names.h"
#include "playtest/modes.h"
#include "support/folders.h"

namespace fb::playtest {
namespace {

// The keys are also the words that the command line accepts, so the lookup in Run finds any mode
// that got through parsing.
const std::map<std::string, void (*)(Playthrough&, Hands&)> kModes{{"story", PlayStory},
                                                                   {"arena", PlayArena},
                                                                   {"tutorial", PlayTutorial},
                                                                   {"menus", PlayMenus},
                                                                   {"monkey", PlayMonkey}};

void DeclareOptions(CLI::App& app, Plan& plan) {
  std::map<std::string, TypePlayer> classes;
  for (const TypePlayer type : kPlayerClasses) classes.emplace(EnumName(type), type);
  app.add_option("mode", plan.mode)->required()->check(CLI::IsMember(kModes));
  app.add_option("--class", plan.fighter)->transform(CLI::CheckedTransformer(classes, CLI::ignore_case));
  app.add_option("--difficulty", plan.difficulty)
      ->transform(CLI::IsMember({"Easy", "Normal", "Hard"}, CLI::ignore_case));
  app.add_option("--seed", plan.seed);
  CLI::Option* data =
      app.add_option("--data-dir", plan.dataDirectory, "An empty folder in which to leave the saves");
  app.add_option("--minutes", plan.minutes, "Limit in game time");
  app.add_option("--shots", plan.shots, "Draw, and save a picture of every fight and screen here");
  app.add_option("--record", plan.record, "Mix the sound into this wave file, a frame at a time");
  app.add_option("--chapter", plan.chapter, "story: only this chapter, from the world map")
      ->check(CLI::Range(1, 7));
  app.add_flag("--mishaps", plan.mishaps,
               "story: die once in every zone, and once close the game and resume");
  app.add_flag("--never-upgrade", plan.neverUpgrade, "Spend nothing");
  app.add_flag("--stand-still", plan.standStill, "arena: do nothing, and die");
  // Two runs in one given folder would share their saves, and the second would not start from the
  // same state as the first.
  app.add_flag("--twice", plan.twice, "Play again, drawing, and compare the states")->excludes(data);
  app.add_flag("--verbose", plan.verbose, "Tell every step of progress");
}

/// The hash of the states that the run went through; empty when it failed.
std::optional<std::uint64_t> Run(Plan plan, bool draw) {
  // Declared before the run, so it is destroyed after it. The plan is a copy, so this folder's
  // path does not carry over to a second run.
  const test::ScratchFolder saves;
  if (plan.dataDirectory.empty()) plan.dataDirectory = saves.Path();
  Playthrough run(plan, draw);
  Hands hands(run);
  bool finished = false;
  try {
    kModes.at(plan.mode)(run, hands);
    finished = true;
  } catch (const std::exception& failure) {
    fmt::print("failed: {}\n", failure.what());
  }
  fmt::print("{}\n", run.Report(finished));
  return finished && run.IsClean() ? std::optional(run.StateHash()) : std::nullopt;
}

}  // namespace
}  // namespace fb::playtest

int main(int argc, char** argv) try {
  fb::playtest::Plan plan;
  CLI::App app("Plays Five Blades by touches.", "fiveblades-playtest");
  fb::playtest::DeclareOptions(app, plan);
  // Returns from main by itself after a request for help or a bad option, before any content is
  // mounted.
  CLI11_PARSE(app, argc, argv);
  fb::Log::SetLevel(fb::LogLevel::Warning);
  fb::RegisterComponentTypes();
  fb::MountContentPacks(fb::test::ContentBuildFolder(), fb::test::ContentBuildFolder() / "storage");
  const auto hash = fb::playtest::Run(plan, !plan.shots.empty());
  // A failed first run has no hash and skips the second. The second always draws, so without
  // --shots this also tells whether drawing alters the states. If it fails, its empty result
  // differs from any hash, and the code is 1.
  return hash && (!plan.twice || fb::playtest::Run(plan, true) == hash) ? 0 : 1;
} catch (const std::exception& error) {
  fb::Log::Error("{}", error.what());
  return 1;
}
