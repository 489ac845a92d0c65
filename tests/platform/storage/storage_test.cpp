#include <gmock/gmock.h>

#include <climits>
#include <fstream>

#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/engine_test.h"

namespace fb {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class StorageTest : public test::EngineTest {
 protected:
  fs::path Store() const { return options.device.dataDirectory / "settings.db"; }
};

TEST_F(StorageTest, SettingsKeepTheirTypeAndExactKeyAcrossLaunches) {
  Settings::SetInt("Sword ", -3);
  Settings::SetFloat("offset", 2);
  Settings::SetString("name", "007");
  Settings::SetInt("gold", INT_MAX - 1);
  Settings::AddInt("gold", 10);
  Relaunch();
  EXPECT_EQ(Settings::GetInt("Sword "), -3);
  EXPECT_FALSE(Settings::Has("Sword"));
  EXPECT_EQ(Settings::GetFloat("offset"), 2);
  EXPECT_EQ(Settings::GetString("name"), "007");
  EXPECT_EQ(Settings::GetInt("name", 5), 5);
  EXPECT_EQ(Settings::GetInt("gold"), INT_MAX);
}

TEST_F(StorageTest, ADamagedStoreIsKeptAsideAndStartedAfresh) {
  const std::function<void()> kDamages[] = {[&] { std::ofstream(Store()) << std::string(5000, 'x'); },
                                            [&] { fs::resize_file(Store(), fs::file_size(Store()) / 2); }};
  for (const auto& damage : kDamages) {
    Settings::SetInt("lost", 1);
    ShutDown();
    damage();
    Relaunch();
    EXPECT_EQ(Logged(LogLevel::Error, "damaged"), 1);
    EXPECT_FALSE(Settings::Has("lost"));
  }
  EXPECT_EQ(fs::file_size(Files::WithSuffix(Store(), ".damaged")), 5000);
  EXPECT_TRUE(fs::exists(Files::WithSuffix(Store(), ".damaged2")));
  Settings::SetInt("kept", 1);
  Relaunch();
  EXPECT_TRUE(Settings::Has("kept"));
}

TEST_F(StorageTest, AnUnwritableDataFolderIsNamed) {
  options.device.dataDirectory = Store() / "saves";
  EXPECT_THAT([&] { Relaunch(); }, testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(
                                       "cannot save games in " + options.device.dataDirectory.string())));
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFile) {
  const fs::path file = scratch.Path() / "save";
  ASSERT_TRUE(Files::WriteAll(file, Bytes{1, 2}));
  fs::create_directory(scratch.Path() / "save.new");
  EXPECT_FALSE(Files::WriteAll(file, Bytes{3}));
  EXPECT_EQ(Logged(LogLevel::Error, "cannot write"), 1);
  EXPECT_EQ(Files::ReadAll(file), (Bytes{1, 2}));
}

}  // namespace
}  // namespace fb
