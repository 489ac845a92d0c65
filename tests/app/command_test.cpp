/*
 * Starts the built program as a separate process and judges it by its exit code, its output and
 * the files it writes. Each test gets an installation in a scratch folder, which it may damage
 * freely. Start() points every run at a data folder there, and ExpectRefusal() holds all failures
 * to one form: an exit code above zero and a single line that contains the advice.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "app/content_packs.h"
#include "support/folders.h"
#include "support/process.h"

namespace fb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Words = std::vector<std::string>;

/// The game's program, installed in a folder of its own.
class Command : public ::testing::Test {
 protected:
  // The program and the first pack are copies, but the expansion is only a link to the file in the
  // build folder.
  Command() {
    fs::copy_file(ProgramFolder() / "fiveblades", program);
    fs::copy_file(FirstPackIn(ContentBuildFolder()), FirstPackIn(folder));
    fs::create_directories(expansion.parent_path());
    fs::create_symlink(ExpansionFileIn(ContentBuildFolder() / "storage"), expansion);
  }

  Process Start(Words words) {
    words.insert(words.end(), {"--data-dir", data});
    return {program, words};
  }

  void ExpectRefusal(const Words& words, const std::string& advice) {
    Process game = Start(words);
    EXPECT_GT(game.ExitCode(), 0) << advice;
    EXPECT_THAT(game.Output(), HasSubstr(advice));
    // Exactly one newline: the advice must not come with further lines of output.
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
  }

  // Removing the file first matters for the expansion: opening the link for writing would truncate
  // the pack in the build folder that it points to.
  static void Damage(const fs::path& file) {
    fs::remove(file);
    std::ofstream(file) << "PK, but no more of a pack than that";
  }

  // Declared before the paths, which are built from it in this order.
  ScratchFolder scratch;
  const fs::path folder = scratch.Path(), program = folder / "fiveblades";
  const fs::path expansion = ExpansionFileIn(folder / "storage");
  fs::path data = folder / "data";
};

TEST_F(Command, RunsItsFramesInSilenceAndWritesAScreenshot) {
  Process game =
      Start({"--scene", "ui", "--frames", "3", "--size", "320x180", "--screenshot", folder / "map.png"});
  EXPECT_EQ(game.ExitCode(), 0);
  EXPECT_EQ(game.Output(), "");
  EXPECT_GT(fs::file_size(folder / "map.png"), 20'000u) << "a blank picture packs smaller";
}

TEST_F(Command, RefusesBadOptionsInOneLine) {
  const std::pair<Words, std::string> cases[] = {
      {{"--fullscreen"}, "--help"},
      {{"--size", "12x"}, "WIDTHxHEIGHT"},
      {{"--frames", "0"}, "--frames"},
      {{"--log-level", "loud"}, "warning"},
      {{"--screenshot", "a.png"}, "--frames"},
      {{"--headless", "--scene", "level99"}, "level07"},
      {{"--headless", "--set", "Nobody.field=1"}, "no such component type"},
      {{"--headless", "--set", "ManagerAds.nothing=1"}, "nothing"},
      {{"--headless", "--set", "ManagerAds.m_percentShowCrossAds=many"}, "number"},
      {{"--headless", "--set", "ManagerAds"}, "Type.field=value"},
      {{"--frames", "1", "--screenshot", folder / "nowhere/a.png"}, "folder exists"},
  };
  for (const auto& [words, advice] : cases) ExpectRefusal(words, advice);
}

TEST_F(Command, NamesADamagedOrMissingPack) {
  // The expansion is still missing when the first pack has its turn, so the program has to name
  // the first pack ahead of it.
  for (const fs::path& pack : {expansion, FirstPackIn(folder)}) {
    Damage(pack);
    ExpectRefusal({"--headless", "--scene", "UI"}, pack.string() + " is missing or damaged");
    fs::remove(pack);
    ExpectRefusal({"--headless", "--scene", "UI"}, pack.string() + " is missing or damaged");
  }
}

TEST_F(Command, SaysWhatToDoWithoutADisplay) { ExpectRefusal({"--frames", "1"}, "--headless"); }

TEST_F(Command, NamesADataFolderThatCannotBeWritten) {
  // The program is a regular file, so no folder can be made beneath it, whatever rights the user
  // has.
  data = program / "data";
  ExpectRefusal({"--headless", "--frames", "1"}, "cannot save games in " + data.string());
}

}  // namespace
}  // namespace fb::test
