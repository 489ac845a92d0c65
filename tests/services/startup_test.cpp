/*
 * Tests the way from the splash scene to the menu, with the expansion file present, missing, cut
 * in half or badly answered for. A download takes two steps: the body served at the link is itself
 * the address of the file. Most tests therefore relaunch with an empty storage folder and a link
 * on the loopback server, then let the clock run. The outcome is read from the status setting, the
 * panel shown, the exit asked for and what is left in storage.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "app/content_packs.h"
#include "platform/audio/mixer.h"
#include "platform/widgets/image.h"
#include "services/service_test.h"
#include "services/startup/download_obb_file.h"
#include "services/startup/u_splash_screen.h"
#include "support/process.h"

namespace fb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::Not;

// A missing file gives an empty string, just as an empty one does.
std::string BytesOf(const fs::path& file) {
  return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

class Startup : public ServiceTest {
 protected:
  Startup() { fs::create_directory(storage); }

  static std::string RealPack() { return BytesOf(ExpansionFileIn(ContentBuildFolder() / "storage")); }
  static DownloadObbFile& Downloader() { return Get<DownloadObbFile>("Expansion"); }
  // The default of -1 tells a status that was never written from a written 0.
  static int Status() { return Settings::GetInt(DownloadObbFile::kStatusKey, -1); }
  static bool InMenu() { return Scenes::CurrentName() == "Menu_Upgrade"; }
  static bool Restarts() { return Device::RequestedExit() == ExitRequest::Restart; }

  /// The clock stands still, so that the check cannot come before the server's answer.
  void LaunchWithoutFile(const std::string& linkAddress) {
    // SetUp has already launched an engine with the built storage, so the changed options need a
    // relaunch to count.
    options.device.storageDirectory = storage;
    Set("DownloadObbFile.m_UrltxtObb", linkAddress);
    Relaunch();
    LoadScene("Splash");
    Time::SetScale(0);
  }
  void Download(const std::string& address) {
    // The blank and the line end around the address check that a link file with stray white space
    // still works.
    LaunchWithoutFile(web.Serve("link", " " + address + "\r\n"));
    // A failed ASSERT leaves just this helper: the test goes on, with the clock still standing.
    ASSERT_TRUE(Await([] { return Downloader().m_GetUrlDone; }));
    Time::SetScale(1);
  }
  void ExpectShutGate(std::string_view panel) {
    Time::SetScale(1);
    // Longer than the ten seconds in which an open gate lets the game reach the menu, so a gate
    // that leaks would show here.
    RunSeconds(12);
    EXPECT_EQ(Scenes::CurrentName(), "Splash");
    EXPECT_EQ(Status(), 0);
    EXPECT_EQ(Get<Image>("Black").color.a, 1);
    // An empty panel name equals none of the three, and so demands that none of them is shown.
    for (const char* each : {"Download", "DownloadFailed", "NoNetwork"})
      EXPECT_EQ(Shows(each), each == panel) << each;
  }

  // The order matters: file is worked out from storage, and storage from the base class's scratch
  // folder.
  const fs::path storage = scratch.Path() / "storage", file = ExpansionFileIn(storage);
};

TEST_F(Startup, ReachesTheMenuWithinTenSecondsAndWithoutComplaint) {
  // No LaunchWithoutFile here, so the storage is still the built one, which holds the file.
  LoadScene("Splash");
  for (const char* screen : {"Emblem", "Film", "Brands"})
    EXPECT_TRUE(RunUntil([&] { return Shows(screen); })) << screen;
  ASSERT_TRUE(RunUntil(InMenu));
  EXPECT_LT(Time::SinceLaunch(), 10);
  EXPECT_EQ(Status(), 1);
  EXPECT_EQ(Logged(LogLevel::Warning) + Logged(LogLevel::Error), 0);
}

TEST_F(Startup, TapsSkipEverySplashButTheLastAndCannotOutrunTheCheck) {
  LoadScene("Splash");
  for (int tap = 0; tap < 3; ++tap) TapAt({640, 360});
  EXPECT_FALSE(Shows("Emblem"));
  EXPECT_TRUE(Shows("Film"));
  EXPECT_TRUE(RunUntil(InMenu, 8));
}

TEST_F(Startup, TheProgramGoesFromEmptyStorageThroughDownloadAndRestartToTheMenu) {
  const fs::path program = scratch.Path() / "fiveblades";
  // The copy runs beside an empty storage folder, and that is where the downloaded file is looked
  // for below.
  fs::copy_file(ProgramFolder() / "fiveblades", program);
  fs::copy_file(FirstPackIn(ContentBuildFolder()), FirstPackIn(scratch.Path()));
  // The inner Serve runs first, and the address it gives becomes the body of the link.
  Process game(program, {"--headless", "--log-level", "info", "--data-dir", scratch.Path() / "saves", "--set",
                         "DownloadObbFile.m_UrltxtObb=" + web.Serve("link", web.Serve("pack", RealPack()))});
  ASSERT_TRUE(game.Prints("Menu_Upgrade\n")) << game.Output();
  // The second "/link" comes from the restarted program. It asks for the link again but does not
  // fetch the pack a second time.
  EXPECT_THAT(web.Requests(), ::testing::ElementsAre("/link", "/pack", "/link"));
  // Compared inside EXPECT_TRUE, so that a mismatch does not print two whole packs.
  EXPECT_TRUE(BytesOf(file) == RealPack());
  EXPECT_THAT(game.Output(), Not(::testing::ContainsRegex("error|exception")));
}

TEST_F(Startup, AFileThatHasGoneShutsTheGateUntilARetryBringsIt) {
  // The setting outlives the relaunch, as the data folder stays the same. The status thus claims a
  // file that the storage lacks, and the gate check expects it to fall back to 0.
  Settings::SetInt(DownloadObbFile::kStatusKey, 1);
  // Nothing is served at this path yet, so the first try gets a 404. The body given further down
  // makes the retry succeed.
  LaunchWithoutFile(web.Address("link"));
  ASSERT_TRUE(AwaitLine(LogLevel::Error, "ERROR: "));
  ExpectShutGate("NoNetwork");
  web.Serve("link", web.Serve("pack", RealPack()));
  Tap("NoNetwork/Retry");
  ASSERT_TRUE(Await(Restarts));
  EXPECT_EQ(Status(), 1);
  EXPECT_EQ(Settings::GetInt(DownloadObbFile::kEverDownloadedKey), 1);
}

TEST_F(Startup, ADownloadShowsItsMegabytesAndIsNotInstalledWhenInterrupted) {
  Set("DownloadObbFile.m_UrltxtGetsize", web.Address("slow"));
  Download(web.Address("slow"));
  // The server stops after 1572864 bytes and holds the line, so the reading comes to rest at 1.50.
  EXPECT_TRUE(Await([] { return Reads("Megabytes") == "1.50/512.00MB"; })) << Reads("Megabytes");
  ExpectShutGate("Download");
  // The engine must be gone before the folder is looked at, as this is the interruption being
  // tested.
  ShutDown();
  // is_empty throws for a folder that does not exist, so the folder must be there as well as hold
  // nothing.
  EXPECT_TRUE(fs::is_empty(file.parent_path()));
}

TEST_F(Startup, ALinkToAFileIsNotFollowed) {
  LaunchWithoutFile(web.Serve("link", "file://" + FirstPackIn(ContentBuildFolder()).string()));
  ASSERT_TRUE(AwaitLine(LogLevel::Error, "neither http nor https"));
  ExpectShutGate("NoNetwork");
}

TEST_F(Startup, WithoutStorageNothingIsDownloaded) {
  // Undoes what the constructor made. The link is still read, but the file behind it must not be
  // asked for.
  fs::remove(storage);
  Download(web.Address("pack"));
  ExpectShutGate("");
  EXPECT_THAT(web.Requests(), ::testing::ElementsAre("/link"));
}

class BadStartup : public Startup, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadStartup, ForTheLinkEndsInTheNoNetworkPanel) {
  ShortenStalls();
  // Here the link itself is answered badly. "garbage" and "oversized" arrive with status 200, so
  // their content has to be refused; "oversized" even begins like an address.
  LaunchWithoutFile(web.Address(GetParam()));
  ASSERT_TRUE(AwaitLine(LogLevel::Error, "ERROR: "));
  ExpectShutGate("NoNetwork");
  // The lines with "ERROR: " seen by AwaitLine are already taken out, so this counts a line logged
  // besides them, and a repeated one would fail.
  EXPECT_EQ(Logged(LogLevel::Error, "Sever Busy !!"), 1);
}

TEST_P(BadStartup, ForTheFileEndsInTheFailurePanelAndLeavesNothing) {
  ShortenStalls();
  // Stored before the launch, to show that a failed download leaves the player's saved gold alone.
  Settings::SetInt(ManagerPlayerPref::Gold, 77);
  // Here the link is good and the address in it is the bad one.
  Download(web.Address(GetParam()));
  ASSERT_TRUE(AwaitLine(LogLevel::Error, "ERROR: "));
  ExpectShutGate("DownloadFailed");
  EXPECT_FALSE(Restarts());
  EXPECT_TRUE(fs::is_empty(file.parent_path()));
  EXPECT_EQ(Gold(), 77);
}

// Eight answers times two tests make sixteen cases. The answer becomes part of the test's name,
// which allows letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Answer, BadStartup, kBadAnswers, NameOfAnswer);

TEST_F(Startup, HalfAPackIsRefusedAndRetriesThatCutEachOtherShortInstallAWholeOne) {
  const std::string pack = RealPack();
  // Half the pack arrives as a complete answer with status 200, so the transfer succeeds and the
  // content must give it away.
  Download(web.Serve("pack", pack.substr(0, pack.size() / 2)));
  ASSERT_TRUE(Await([] { return Shows("DownloadFailed"); }));
  web.Serve("pack", pack);
  Tap("DownloadFailed/Retry");
  // One frame for the first retry to get going, so that the second has something to cut short.
  RunFrames();
  Downloader().RetryDownload();
  ASSERT_TRUE(Await(Restarts));
  EXPECT_TRUE(BytesOf(file) == pack);
}

TEST_F(Startup, TheInstallBarLeadsToTheMenuAfter159Frames) {
  LoadScene("Splash");
  Downloader().__loadMainLevel("");
  // Stops one frame short, so that both sides of the change are checked: 158 frames stay, the
  // 159th leaves.
  RunFrames(158);
  EXPECT_EQ(Scenes::CurrentName(), "Splash");
  RunFrames();
  EXPECT_EQ(Scenes::CurrentName(), "loading");
}

TEST_F(Startup, TheSkipButtonComesAfterItsTime) {
  Set("USplashScreen.SkipWhenLoadLevel", "false");
  Relaunch();
  LoadScene("Splash");
  // 1.9 s is 114 frames and 0.2 s is 12 more, so the button has to appear between frames 114 and
  // 126.
  RunSeconds(1.9f);
  EXPECT_FALSE(Shows("SkipSplash"));
  RunSeconds(0.2f);
  EXPECT_TRUE(Shows("SkipSplash"));
}

/// Its tick ends with the emblem, and its held chord dies away over a beat, not in a few milliseconds.
TEST_F(Startup, TheJinglesChordDiesAwayWhenTheEmblemGoes) {
  const Mixer mixer(Mixer::Outlet::Memory);
  const auto frameLoudness = [this] {
    RunFrames();
    // Takes as much sound as one frame lasts, which keeps the recording in step with the frames.
    const std::vector<float> mixed = Mixer::Record(Mixer::kRecordingRate / Time::kFramesPerSecond);
    float sum = 0;
    for (const float sample : mixed) sum += sample * sample;
    return std::sqrt(sum / static_cast<float>(mixed.size()));
  };
  LoadScene("Splash");
  ASSERT_TRUE(RunUntil([] { return Shows("Emblem"); }));
  float last = 0;
  // The last round starts with the emblem shown and runs the frame in which it goes, so last is
  // the loudness at that moment.
  for (int frame = 0; frame < 10 * Time::kFramesPerSecond && Shows("Emblem"); ++frame) last = frameLoudness();
  ASSERT_FALSE(Shows("Emblem"));
  // Without a clearly audible chord here, the share of it measured below would prove nothing.
  ASSERT_GT(last, 0.01f);
  std::vector<float> after;
  for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) after.push_back(frameLoudness());
  // A quarter of a second later more than 30 percent must remain; by the sixtieth frame it must be
  // as good as silent.
  EXPECT_GT(after[Time::kFramesPerSecond / 4], 0.3f * last);
  EXPECT_LT(after.back(), 1e-4f);
}

}  // namespace
}  // namespace fb::test
