/*
 * Checks that settings and files survive relaunches, damage, failed writes and power cuts. The
 * tests work on a real folder: they spoil or block files between a shutdown and a launch, then
 * look at what the engine reads back, logs and leaves on the disk. Power cuts are not played out;
 * instead DiskSyncs watches which files and folders are synced, and the tests check that the syncs
 * come in time.
 */
#include <gmock/gmock.h>

#include <climits>
#include <fstream>

#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/disk_syncs.h"
#include "support/engine_test.h"

namespace fb {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class StorageTest : public test::EngineTest {
 protected:
  // Worked out anew on each call, so it follows a change of the data folder in the options.
  fs::path Store() const { return options.device.dataDirectory / "settings.db"; }
};

TEST_F(StorageTest, SettingsKeepTheirTypeAndExactKeyAcrossLaunches) {
  Settings::SetInt("Sword ", -3);
  Settings::SetFloat("offset", 2);
  Settings::SetString("name", "007");
  Settings::SetInt("gold", INT_MAX - 1);
  // The sum would pass the largest int by 9, and it is expected to stop at INT_MAX instead of
  // wrapping round.
  Settings::AddInt("gold", 10);
  Relaunch();
  EXPECT_EQ(Settings::GetInt("Sword "), -3);
  EXPECT_FALSE(Settings::Has("Sword"));
  EXPECT_EQ(Settings::GetFloat("offset"), 2);
  EXPECT_EQ(Settings::GetString("name"), "007");
  // The text "007" is not read as a number: asking for an int under a key that holds a text gives
  // the fallback.
  EXPECT_EQ(Settings::GetInt("name", 5), 5);
  EXPECT_EQ(Settings::GetInt("gold"), INT_MAX);
}

TEST_F(StorageTest, ADamagedStoreIsKeptAsideAndStartedAfresh) {
  // Three kinds of damage in turn: a file of 5000 foreign bytes, one cut to half its length and an
  // empty one. Their order decides which kept file has which size below.
  const std::function<void()> kDamages[] = {[&] { std::ofstream(Store()) << std::string(5000, 'x'); },
                                            [&] { fs::resize_file(Store(), fs::file_size(Store()) / 2); },
                                            [&] { fs::resize_file(Store(), 0); }};
  for (const auto& damage : kDamages) {
    Settings::SetInt("lost", 1);
    // The store is spoiled while the engine is down, so the damage is first met by the launch that
    // follows.
    ShutDown();
    damage();
    Relaunch();
    EXPECT_EQ(Logged(LogLevel::Error, "damaged"), 1);
    EXPECT_FALSE(Settings::Has("lost"));
  }
  // Each damaged store keeps a name of its own, so a later one does not replace an earlier one:
  // the first kept file still has its 5000 bytes after two more rounds.
  EXPECT_EQ(fs::file_size(Files::WithSuffix(Store(), ".damaged")), 5000);
  EXPECT_TRUE(fs::exists(Files::WithSuffix(Store(), ".damaged2")));
  EXPECT_EQ(fs::file_size(Files::WithSuffix(Store(), ".damaged3")), 0);
  Settings::SetInt("kept", 1);
  Relaunch();
  EXPECT_TRUE(Settings::Has("kept"));
}

TEST_F(StorageTest, AnUnwritableDataFolderIsNamed) {
  // The new folder would lie beneath the settings file itself, and a file cannot hold a folder.
  options.device.dataDirectory = Store() / "saves";
  EXPECT_THAT([&] { Relaunch(); }, testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(
                                       "cannot save games in " + options.device.dataDirectory.string())));
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFile) {
  const fs::path file = scratch.Path() / "save";
  ASSERT_TRUE(Files::WriteAll(file, Bytes{1, 2}));
  // A folder that already has this name stands in the way of the write, which must fail before it
  // touches the old file.
  fs::create_directory(scratch.Path() / "save.new");
  EXPECT_FALSE(Files::WriteAll(file, Bytes{3}));
  EXPECT_EQ(Logged(LogLevel::Error, "cannot write"), 1);
  EXPECT_EQ(Files::ReadAll(file), (Bytes{1, 2}));
}

// A commit that has not reached the log on the disk when it returns is lost to a power cut.
TEST_F(StorageTest, EveryCommitIsSyncedBeforeItReturns) {
  const fs::path log = Files::WithSuffix(Store(), "-wal");
  const std::pair<const char*, std::function<void()>> kCommits[] = {
      {"a number", [] { Settings::SetInt("gold", 2424); }},
      {"a fraction", [] { Settings::SetFloat("offset", 0.5f); }},
      {"a text", [] { Settings::SetString("level", "level04"); }},
      {"a sum", [] { Settings::AddInt("gems", 184); }},
      {"a raise", [] { Settings::RaiseInt("MissionsUnlocked", 4); }},
      {"a checkpoint of many keys",
       [] {
         // The batch goes out of scope when the lambda returns, so its commit falls before the
         // syncs are counted.
         const Settings::Batch together;
         for (const char* key : {"SaveExist", "GameZone", "Money", "Sword"}) Settings::SetInt(key, 3);
       }},
  };
  for (const auto& [what, commit] : kCommits) {
    SCOPED_TRACE(what);
    // Made anew for each commit, so a sync from an earlier case cannot satisfy this one.
    const test::DiskSyncs disk;
    commit();
    EXPECT_GE(disk.Count(log), 1);
  }
}

// Until its folder is synced, a power cut may undo a rename.
TEST_F(StorageTest, EveryRenameIsFollowedBySyncingItsFolder) {
  const fs::path file = scratch.Path() / "save";
  const fs::path draft = Files::DraftOf(file);
  struct Case {
    const char* what;
    std::function<void()> act;
    // Reads from the disk whether the rename has taken place, so it can be asked in the middle of
    // the act.
    std::function<bool()> renamed;
  };
  // The order matters: the first two cases leave a file with the bytes 4 and then 5, and the third
  // moves that file aside.
  const Case kCases[] = {
      {"a write", [&] { Files::WriteAll(file, Bytes{4}); },
       [&] { return Files::ReadAll(file) == Bytes{4} && !Files::Exists(draft); }},
      {"a draft moved over its file",
       [&] {
         Files::WriteAll(draft, Bytes{5});
         Files::MoveOver(draft, file);
       },
       [&] { return Files::ReadAll(file) == Bytes{5} && !Files::Exists(draft); }},
      {"a damaged file kept aside", [&] { Files::KeepAside(file); },
       [&] { return !Files::Exists(file) && Files::Exists(Files::WithSuffix(file, ".damaged")); }},
      {"damaged settings kept aside before a fresh store takes their place",
       [&] {
         ShutDown();
         fs::resize_file(Store(), 0);
         Relaunch();
       },
       [&] { return !Files::Exists(Store()) && Files::Exists(Files::WithSuffix(Store(), ".damaged")); }},
  };
  for (const Case& given : kCases) {
    SCOPED_TRACE(given.what);
    test::DiskSyncs disk;
    int syncsAfterTheRename = 0;
    // Used as a lookout and not to cause failures: it is asked about each synced path and answers
    // false, so the sync goes on. A folder synced before the rename adds nothing, because
    // renamed() is still false at that moment. In the last case the folder must even be synced
    // before the fresh store appears, since renamed() asks that no store exist.
    disk.fails = [&](const fs::path& synced) {
      syncsAfterTheRename += fs::is_directory(synced) && given.renamed();
      return false;
    };
    given.act();
    EXPECT_GE(syncsAfterTheRename, 1);
  }
  EXPECT_EQ(Logged(LogLevel::Error, "damaged"), 1);
}

TEST_F(StorageTest, AFolderThatCannotBeSyncedIsSaidButLeavesTheFileInPlace) {
  const fs::path file = scratch.Path() / "save";
  test::DiskSyncs disk;
  // Only folders fail to sync; the file's own sync goes through, so its contents are written and
  // the write still counts as done.
  disk.fails = [](const fs::path& synced) { return fs::is_directory(synced); };
  EXPECT_TRUE(Files::WriteAll(file, Bytes{6}));
  EXPECT_EQ(Logged(LogLevel::Error, "cannot sync the folder of " + file.string()), 1);
  EXPECT_EQ(Files::ReadAll(file), Bytes{6});
}

}  // namespace
}  // namespace fb
