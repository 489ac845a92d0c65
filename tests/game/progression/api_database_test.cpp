/*
 * Checks that progress survives on disk: the layout of the save files, their repair from a ".good"
 * copy, the settling of ".new" drafts that an interrupted write leaves, and the limits of the
 * tables and of experience. A save writes a draft, syncs it and renames it over the file, then
 * does the same for the copy. Tests that arrange files for a start call ShutDown() first and
 * Launch() afterwards, since drafts are settled at the start. libbson reads the files
 * independently of the game's own code, so both must agree on what is valid.
 */
#include "game/progression/api_database.h"

#include <bson/bson.h>
#include <sys/wait.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <fstream>

#include "game/progression/manager_player_pref.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/widgets/localization.h"
#include "support/disk_syncs.h"
#include "support/engine_test.h"

namespace fb {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

/// Keys and types in their order, as libbson sees them: "Hat{Damage:d Level:i } bytes:128 ".
std::string Outline(bson_iter_t& element) {
  // Walks the given iterator to its end and calls itself for each nested document. A binary
  // element is told as zeros/length, so "128/128" stands for 128 bytes that are all 0.
  std::string outline;
  while (bson_iter_next(&element)) {
    outline += bson_iter_key(&element);
    bson_iter_t inner;
    std::uint32_t length = 0;
    const std::uint8_t* bytes = nullptr;
    // Leaves bytes null for an element of another type, which is what the test of it below relies
    // on.
    bson_iter_binary(&element, nullptr, &length, &bytes);
    if (BSON_ITER_HOLDS_DOUBLE(&element)) outline += ":d";
    if (BSON_ITER_HOLDS_INT32(&element)) outline += ":i";
    if (BSON_ITER_HOLDS_BOOL(&element)) outline += ":b";
    if (bytes) outline += fmt::format(":{}/{}", std::count(bytes, bytes + length, 0), length);
    if (bson_iter_recurse(&element, &inner)) outline += "{" + Outline(inner) + "}";
    outline += ' ';
  }
  return outline;
}

class DatabaseTest : public test::EngineTest {
 protected:
  void SetUp() override { Launch(); }
  // Also stands for the next start of the program: the data folder outlives the relaunch, while
  // everything in memory is made anew.
  void Launch() {
    Relaunch();
    LoadObjects("use: boot/persistent");
  }

  static APIDatabase& Database() { return *APIDatabase::Instance(); }
  // Reads through the save layer, so a call may itself find a damaged file, report it and repair
  // it.
  static int Experience() { return Database().m_SaveDataCharacter->GetEXPPlayer(TypePlayer::Warrior); }
  fs::path File(const std::string& name) const { return options.device.dataDirectory / name; }

  Bytes BytesOf(const std::string& name) const { return Files::ReadAll(File(name)).value(); }
  /// Puts the bytes in place as they are, or takes the file away.
  void Put(const std::string& name, const Bytes* bytes) const {
    if (bytes)
      Files::WriteAll(File(name), *bytes, Files::Sync::Skip);
    else
      fs::remove(File(name));
  }
  int Drafts() const {
    // Counts the drafts of copies too, because the last extension of "X.good.new" is ".new".
    return static_cast<int>(
        std::ranges::count_if(fs::directory_iterator(options.device.dataDirectory),
                              [](const auto& entry) { return entry.path().extension() == ".new"; }));
  }

  std::string OutlineOf(const std::string& name) const {
    // The document only points into these bytes, so they have to live until the outline is made.
    const Bytes bytes = BytesOf(name);
    bson_t document;
    bson_iter_t first;
    // Three gates in order: the stored length must fit the buffer and its last byte be 0, the
    // elements must be well formed, and only then is there something to iterate. The first gate
    // also turns away an empty file.
    const bool valid = bson_init_static(&document, bytes.data(), bytes.size()) &&
                       bson_validate(&document, BSON_VALIDATE_NONE, nullptr) &&
                       bson_iter_init(&first, &document);
    return valid ? Outline(first) : "invalid";
  }

  void SaveUntilKilled(int readyPipe);
};

TEST_F(DatabaseTest, AFreshFolderGetsEveryFileInItsLayout) {
  const std::string stats = "Damage:d AtkSpeed:d Health:d HealthRegen:d Armor:d Mana:d Manaregen:d Avoid:d ";
  // Every file has the same frame: one sub-document named after its class or slot, and a binary
  // element after it. The comparison is of whole strings, so a field that is renamed, moved or
  // stored as another type fails.
  const std::string end = "} bytes:128/128 ";
  for (const std::string type : {"Samurai", "DualSword", "Warrior", "TwoHanded", "Assasin"}) {
    EXPECT_EQ(OutlineOf(type + "_Data"), type + "{" + stats + "CritRate:d Lock:b TypeCharacter:i " + end);
    EXPECT_EQ(OutlineOf(type + "_DataEXP"), type + "{Exp:i LV:i TypeCharacter:i " + end);
    for (const std::string skill : {"Skill1", "Skill2", "Skill3"}) {
      EXPECT_EQ(OutlineOf("Skill_" + type + skill),
                type + "{" + skill +
                    "{Damage:d critcal:d Countdown:d Lv:i Character:i Typeskill:i Manacost:i } " + end);
    }
  }
  for (const std::string slot : {"Weapons", "Hat", "Pants", "Shirt"})
    EXPECT_EQ(OutlineOf(slot + "_Data"),
              slot + "{" + stats + "EquipPlayer:i RateItem:i Level:i Critrate:d " + end);
  EXPECT_EQ(Settings::GetInt("InitData"), 1);
  EXPECT_EQ(Settings::GetInt("GOlds"), 2000);
  EXPECT_EQ(Logged(LogLevel::Error), 0);
}

TEST_F(DatabaseTest, RecordsComeBackAsTheyWereSaved) {
  // The numbers differ from field to field, so two fields swapped on the way to disk or back would
  // show. The 0.1f has no exact binary form, yet must return equal after its time as a double.
  const DataPlayer player{TypePlayer::Warrior, 0, 0.1f, 2, 3, 4, 5, 6, 7, 8, 9, true};
  const DataItem item{
      TypeItem::Hat, TypePlayer::None, TypeItemRate::Mythical, 9, 0.1f, 2, 3, 4, 5, 6, 7, 8, 9};
  const DataSkill skill{TypePlayer::Assasin, TypeSkill::Skill3, 4, 0.1f, 2, 3, 5};
  Database().SaveDataCharacter(TypePlayer::Warrior, player);
  Database().SaveDataItem(TypeItem::Hat, item);
  Database().SaveDataSkill(TypePlayer::Assasin, TypeSkill::Skill3, skill);
  // Without this the records could be answered from memory.
  Launch();
  EXPECT_EQ(Database().GetDataCharacter(TypePlayer::Warrior), player);
  EXPECT_EQ(Database().GetDataItem(TypeItem::Hat), item);
  EXPECT_EQ(Database().GetDataSkill(TypePlayer::Assasin, TypeSkill::Skill3), skill);
}

TEST_F(DatabaseTest, ADamagedFileIsKeptAsideAndItsLastGoodCopyReturns) {
  const fs::path file = File("Warrior_DataEXP");
  // The document stays well formed and only its value is wrong. The 14 characters searched for are
  // the name and its closing 0, so the end of the match is the lowest byte of the integer that
  // follows; 9 is no class.
  const auto putClassOutOfRange = [&] {
    auto bytes = Files::ReadAll(file).value();
    *std::ranges::search(bytes, std::string_view("TypeCharacter\0", 14)).end() = 9;
    Files::WriteAll(file, bytes);
  };
  // Five ways to lose a file: cut short, overwritten with text, holding an impossible class,
  // replaced by another record's valid file, and gone.
  const std::function<void()> kDamages[] = {
      [&] { fs::resize_file(file, 40); }, [&] { std::ofstream(file) << "not a save"; }, putClassOutOfRange,
      [&] { fs::copy(File("Hat_Data"), file, fs::copy_options::overwrite_existing); },
      [&] { fs::remove(file); }};
  Database().AddEXP(TypePlayer::Warrior, 150);
  for (const auto& damage : kDamages) {
    damage();
    EXPECT_EQ(Experience(), 150);
    // The first read restores the file from its copy and logs that; the second must find it sound.
    // Hence one error for each damage, not two.
    EXPECT_EQ(Experience(), 150);
    EXPECT_EQ(Logged(LogLevel::Error, "Warrior_DataEXP"), 1);
  }
  // The 40 bytes are those of the first damage: the later ones did not replace what had been set
  // aside.
  EXPECT_EQ(fs::file_size(File("Warrior_DataEXP.damaged")), 40);
}

// Writes the lowest byte first, as BSON stores its lengths: 0x7fffffff becomes ff ff ff 7f. A
// position past the end throws.
void PutInt32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.at(at++) = static_cast<std::uint8_t>(value >> shift);
}

TEST_F(DatabaseTest, AFileThatIsNotAWholeDocumentIsDamaged) {
  const DataItem weapon{.m_playerEquip = TypePlayer::Warrior, .LevelItem = 7, .m_DamageItem = 3};
  const DataSkill skill{TypePlayer::Samurai, TypeSkill::Skill1, 4, 0.5f, 2, 3, 5};
  Database().AddEXP(TypePlayer::Samurai, 150);
  Database().SaveDataItem(TypeItem::Weapons, weapon);
  Database().SaveDataSkill(TypePlayer::Samurai, TypeSkill::Skill1, skill);
  const std::pair<std::string, std::function<bool()>> kFiles[] = {
      {"Samurai_DataEXP",
       [&] { return Database().m_SaveDataCharacter->GetEXPPlayer(TypePlayer::Samurai) == 150; }},
      {"Weapons_Data", [&] { return Database().GetDataItem(TypeItem::Weapons) == weapon; }},
      {"Skill_SamuraiSkill1",
       [&] { return Database().GetDataSkill(TypePlayer::Samurai, TypeSkill::Skill1) == skill; }}};
  // The first element is the sub-document named after the class or slot; its length follows its name.
  const auto subDocument = [](const Bytes& bytes) {
    // Four bytes of total length and one of type come before the name at 5, and its closing 0
    // after it. For "Samurai", 7 letters long, the inner length therefore starts at 13.
    return 6 + std::strlen(reinterpret_cast<const char*>(&bytes[5]));
  };
  // Each entry breaks one rule of the frame and leaves the values alone. The last makes the
  // sub-document claim everything up to the end of the file: starting at 13 in a file of 200 bytes
  // it would be 187 long and swallow the 0 that closes the outer document.
  const std::pair<const char*, std::function<void(Bytes&)>> kDamages[] = {
      {"a length past the end", [](Bytes& bytes) { PutInt32(bytes, 0, 0x7fffffff); }},
      {"a length short of the end", [](Bytes& bytes) { PutInt32(bytes, 0, bytes.size() - 1); }},
      {"a last byte other than 0", [](Bytes& bytes) { bytes.back() = 'x'; }},
      {"zeros past the end", [](Bytes& bytes) { bytes.resize(bytes.size() + 5); }},
      {"a sub-document's length past its end",
       [&](Bytes& bytes) { PutInt32(bytes, subDocument(bytes), bytes.size() - subDocument(bytes)); }}};
  for (const auto& [name, readsWhatWasSaved] : kFiles) {
    for (const auto& [damage, apply] : kDamages) {
      SCOPED_TRACE(name + " with " + damage);
      Bytes bytes = BytesOf(name);
      apply(bytes);
      Put(name, &bytes);
      // Makes sure that the damage is one that libbson rejects as well; otherwise the case would
      // prove nothing.
      ASSERT_EQ(OutlineOf(name), "invalid");
      EXPECT_TRUE(readsWhatWasSaved());
      EXPECT_EQ(Logged(LogLevel::Error, "the save file " + File(name).string() + " is damaged"), 1);
      EXPECT_NE(OutlineOf(name), "invalid");
      // The repair has to reach the disk, not only the value returned.
      EXPECT_EQ(BytesOf(name), BytesOf(name + ".good"));
    }
  }
  EXPECT_EQ(Logged(LogLevel::Error), 0);
}

/// What a write that was killed halfway leaves.
Bytes FirstHalf(const Bytes& bytes) { return {bytes.begin(), bytes.begin() + std::ssize(bytes) / 2}; }

TEST_F(DatabaseTest, AStartSettlesTheDraftsThatAKillLeftAndLosesNothing) {
  Database().AddEXP(TypePlayer::Warrior, 150);
  const Bytes older = BytesOf("Warrior_DataEXP");
  Database().AddEXP(TypePlayer::Warrior, 1);
  const Bytes newer = BytesOf("Warrior_DataEXP");
  // Experience tells which bytes won: older holds 150, newer 151, and cut is a torn write of
  // newer.
  const Bytes cut = FirstHalf(newer);
  struct Case {
    const char* what;
    // What lies on disk before the start: the file, its draft, the good copy and the copy's draft.
    // Null means that there is no such file.
    const Bytes *file, *draft, *copy, *copyDraft;
    int experience, errors;
  };
  // A whole draft wins over the file, because it holds the newest values; a cut one is dropped. An
  // error is expected only where a damaged file has to be read, which a whole draft beside it
  // avoids by taking its place first.
  const Case kCases[] = {
      {"a cut draft beside a sound file", &older, &cut, &older, nullptr, 150, 0},
      {"a whole draft beside its older file, whose rename a power cut undid", &older, &newer, &older, nullptr,
       151, 0},
      {"a whole draft of a first write, whose rename a power cut undid", nullptr, &newer, nullptr, nullptr,
       151, 0},
      {"a cut draft beside a stale copy", &newer, nullptr, &older, &cut, 151, 0},
      {"a whole draft beside a damaged copy", &newer, nullptr, &cut, &newer, 151, 0},
      {"a whole draft beside a damaged file, which it replaces unread", &cut, &newer, &older, nullptr, 151,
       0},
      {"a cut draft beside a damaged file", &cut, &cut, &older, nullptr, 150, 1},
      {"a cut draft of a first write", nullptr, &cut, nullptr, nullptr, 0, 0},
  };
  for (const Case& given : kCases) {
    // The files are swapped while no engine runs, so that only the coming start sees them.
    ShutDown();
    Put("Warrior_DataEXP", given.file);
    Put("Warrior_DataEXP.new", given.draft);
    Put("Warrior_DataEXP.good", given.copy);
    Put("Warrior_DataEXP.good.new", given.copyDraft);
    Launch();
    SCOPED_TRACE(given.what);
    EXPECT_EQ(Drafts(), 0);
    // Counted before Experience() is called, so the error must come from the start itself.
    EXPECT_EQ(Logged(LogLevel::Error, "Warrior_DataEXP"), given.errors);
    EXPECT_EQ(Experience(), given.experience);
    EXPECT_NE(OutlineOf("Warrior_DataEXP"), "invalid");
    // Whatever the start found, it ends with a sound file and an equal copy, even after a torn
    // first write, which leaves a fresh record with 0 experience.
    EXPECT_EQ(BytesOf("Warrior_DataEXP"), BytesOf("Warrior_DataEXP.good"));
  }
  EXPECT_EQ(Logged(LogLevel::Error), 0);
}

TEST_F(DatabaseTest, ASaveSyncsTheFileAndItsCopyEvenWhenTheFolderCannotBe) {
  for (const bool folderFails : {false, true}) {
    SCOPED_TRACE(folderFails ? "a folder that cannot be synced" : "a sound disk");
    test::DiskSyncs disk;
    // Only the syncs of folders are made to fail; those of files still work, so the data itself is
    // written.
    disk.fails = [&](const fs::path& synced) { return folderFails && fs::is_directory(synced); };
    Database().AddEXP(TypePlayer::Warrior, 150);
    // The sync is counted under the draft's name: the bytes must be on disk before the rename
    // gives them the real name.
    EXPECT_EQ(disk.Count(File("Warrior_DataEXP.new")), 1);
    EXPECT_EQ(disk.Count(File("Warrior_DataEXP.good.new")), 1);
    EXPECT_EQ(BytesOf("Warrior_DataEXP.good"), BytesOf("Warrior_DataEXP"));
    // One failure for the file and one for its copy. It is reported, but the save still counts,
    // which is why the two rounds add up to 300.
    EXPECT_EQ(Logged(LogLevel::Error, "cannot sync the folder"), folderFails ? 2 : 0);
  }
  EXPECT_EQ(Experience(), 300);
}

// Settling a whole draft must not write through it: on a disk whose syncs fail, such a write would end by
// removing the only copy of the newest values.
TEST_F(DatabaseTest, AWholeDraftOutlivesStartsOnAFailingDisk) {
  Database().AddEXP(TypePlayer::Warrior, 150);
  const Bytes older = BytesOf("Warrior_DataEXP");
  Database().AddEXP(TypePlayer::Warrior, 1);
  const Bytes newer = BytesOf("Warrior_DataEXP");
  ShutDown();
  Put("Warrior_DataEXP", &older);
  Put("Warrior_DataEXP.new", &newer);
  test::DiskSyncs disk;
  // Folders and all files of this class refuse to sync, so any new write of the record would fail.
  disk.fails = [](const fs::path& synced) {
    return fs::is_directory(synced) || synced.filename().string().starts_with("Warrior");
  };
  // Repeated, because one start could still answer rightly while spoiling the files for the next.
  for (int start = 1; start <= 3; ++start) {
    Launch();
    EXPECT_EQ(Experience(), 151) << "start " << start;
  }
  EXPECT_EQ(BytesOf("Warrior_DataEXP"), newer);
  EXPECT_GT(Logged(LogLevel::Error, "Warrior_DataEXP"), 0);
}

TEST_F(DatabaseTest, AWholeDraftThatCannotTakeItsFilesPlaceIsKept) {
  Database().AddEXP(TypePlayer::Warrior, 151);
  const Bytes newer = BytesOf("Warrior_DataEXP");
  ShutDown();
  fs::remove(File("Warrior_DataEXP"));
  // A folder with something in it cannot be replaced by a rename, so the draft stays the only
  // holder of the 151 and has to be read where it lies.
  fs::create_directories(File("Warrior_DataEXP") / "in the way");
  Put("Warrior_DataEXP.new", &newer);
  for (int start = 1; start <= 2; ++start) {
    Launch();
    EXPECT_EQ(Experience(), 151) << "start " << start;
    EXPECT_EQ(BytesOf("Warrior_DataEXP.new"), newer);
  }
  EXPECT_GT(Logged(LogLevel::Error, "Warrior_DataEXP"), 0);
}

TEST_F(DatabaseTest, AStartTakesAwayADraftBesideEveryFile) {
  Database().AddEXP(TypePlayer::Warrior, 150);
  ShutDown();
  // The list is complete before the first draft is written, as a directory changed during its
  // iteration may or may not show the new entries.
  std::vector<std::pair<fs::path, Bytes>> files;
  for (const auto& entry : fs::directory_iterator(options.device.dataDirectory)) {
    // The settings have a store of their own, which does not work with these drafts.
    if (!entry.path().filename().string().starts_with("settings"))
      files.emplace_back(entry.path(), Files::ReadAll(entry.path()).value());
  }
  for (const auto& [file, bytes] : files) {
    const Bytes cut = FirstHalf(bytes);
    Put(Files::DraftOf(file).filename().string(), &cut);
  }
  // Five classes with two data files and three skills each make 25, the four item slots bring it
  // to 29, and the good copy of each doubles that to 58.
  ASSERT_EQ(Drafts(), 58);
  Launch();
  EXPECT_EQ(Drafts(), 0);
  for (const auto& [file, bytes] : files) EXPECT_EQ(Files::ReadAll(file), bytes) << file;
  EXPECT_EQ(Experience(), 150);
  EXPECT_EQ(Logged(LogLevel::Error), 0);
}

TEST_F(DatabaseTest, WithoutAGoodCopyOnlyThatFileStartsOver) {
  Database().AddEXP(TypePlayer::Warrior, 150);
  Database().AddEXP(TypePlayer::Samurai, 150);
  // With file and copy both emptied there is nothing to restore from, so this record begins again
  // at level 1 while the Samurai keeps its 150.
  for (const char* name : {"Warrior_DataEXP", "Warrior_DataEXP.good"}) fs::resize_file(File(name), 0);
  EXPECT_EQ(Experience(), 0);
  EXPECT_GT(Logged(LogLevel::Error, "damaged"), 0);
  EXPECT_EQ(Database().GetLevelCharacter(TypePlayer::Warrior), 1);
  EXPECT_EQ(Database().m_SaveDataCharacter->GetEXPPlayer(TypePlayer::Samurai), 150);
  EXPECT_EQ(Logged(LogLevel::Error), 0);
}

TEST_F(DatabaseTest, LosingTheSettingsKeepsTheCharacters) {
  Database().AddEXP(TypePlayer::Warrior, 150);
  ShutDown();
  // The mark "InitData" goes with the settings, so the next start looks like a first one. It must
  // not write fresh records over the characters that are there.
  fs::remove(File("settings.db"));
  Launch();
  EXPECT_EQ(Experience(), 150);
}

// Runs in the forked child and never returns: it saves round after round until it is killed.
// Closing the pipe after the first round tells the parent that at least one save is complete.
void DatabaseTest::SaveUntilKilled(int readyPipe) {
  Launch();
  for (int round = 1;; ++round) {
    Database().AddEXP(TypePlayer::Warrior, 1);
    {
      // Lasts to the end of the inner block and makes the two writes one, so that a kill leaves
      // both keys at the same round.
      const Settings::Batch together;
      for (const char* key : {"first", "second"}) Settings::SetInt(key, round);
    }
    if (round == 1) close(readyPipe);
  }
}

TEST_F(DatabaseTest, AProcessKilledWhileSavingLeavesNothingBroken) {
  for (int attempt = 0; attempt < 12; ++attempt) {
    const int before = Experience();
    // The engine is shut down before the fork, so the child does not inherit a running one; it
    // launches its own.
    ShutDown();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t saver = fork();
    ASSERT_NE(saver, -1);
    if (saver == 0) SaveUntilKilled(ready[1]);
    // As long as the parent held this end open, the read below would never see the end of the
    // pipe.
    close(ready[1]);
    char nothing = 0;
    // Nothing is ever written: the read waits until the child closes its end and then returns 0.
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    // From 0 to 1870 microseconds over the twelve attempts, so that the kills fall at different
    // points of a save.
    usleep(170 * attempt);
    kill(saver, SIGKILL);
    // The child must be gone before the launch opens the same files.
    waitpid(saver, nullptr, 0);

    Launch();
    EXPECT_EQ(Drafts(), 0);
    // Strictly more, since the child had finished a round before it was killed.
    EXPECT_GT(Experience(), before);
    EXPECT_GT(Settings::GetInt("first"), 0);
    EXPECT_EQ(Settings::GetInt("first"), Settings::GetInt("second"));
  }
  EXPECT_EQ(Logged(LogLevel::Error), 0);
}

TEST_F(DatabaseTest, TheSavedOptionsHoldFromTheStartAndADamagedClassFallsBack) {
  Settings::SetInt("Music", 0);
  Settings::SetString("Languages", "Russian");
  // No class has the number 5, so the choice falls back to the Samurai with one error. The other
  // two options must already hold after the launch, with only the music silent.
  Settings::SetInt("CurrentCharacter", 5);
  Launch();
  EXPECT_EQ(AudioListener::musicVolume, 0);
  EXPECT_EQ(AudioListener::volume, 1);
  EXPECT_EQ(Localization::CurrentLanguage(), "Russian");
  EXPECT_EQ(ManagerPlayerPref::ChosenClass(), TypePlayer::Samurai);
  EXPECT_EQ(Logged(LogLevel::Error, "CurrentCharacter"), 1);
}

TEST_F(DatabaseTest, TheTablesServeEveryLevelThatCanBeReached) {
  const int topLevel = Database().m_DataLevelExp->CheckEXPIncreaLv(1'000'000);
  EXPECT_GE(topLevel, 30);
  for (const TypePlayer type : kPlayerClasses) {
    EXPECT_EQ(Database().GetDataBasePlayer(type, topLevel)->Level, topLevel);
    // One level past the top has no row and is answered with that of level 1.
    EXPECT_EQ(Database().GetDataBasePlayer(type, topLevel + 1)->Level, 1);
    EXPECT_EQ(Database().GetDataCharacter(type).m_Lock, type != TypePlayer::Samurai);
    for (const TypeSkill slot : kSkillSlots) {
      const DataAddUpgradeSkill* top = Database().GetNextLvDataSkill(type, slot, 5);
      ASSERT_TRUE(top);
      // A class must be able to afford its skills at their highest level even with the mana it
      // starts out with.
      EXPECT_LE(top->m_ManaCost, Database().FirstRunState(type).m_Mana);
      EXPECT_FALSE(Database().GetNextLvDataSkill(type, slot, 6));
      EXPECT_NE(Database().GetIconSkill(type, slot), Database().GetICicleconSkill(type, slot));
    }
  }
  for (const TypeItem slot : kItemSlots) {
    // Steps exist up to 15 for items and, above, up to 5 for skills; asking for one more gives
    // null.
    ASSERT_TRUE(Database().GetDataNextLvItem(slot, 15));
    EXPECT_GT(Database().GetDataNextLvItem(slot, 15)->m_RateSuccess, 0);
    EXPECT_FALSE(Database().GetDataNextLvItem(slot, 16));
    EXPECT_TRUE(Database().GetIconItem({.m_typeItem = slot, .m_RateItem = TypeItemRate::Legendary}));
  }
}

TEST_F(DatabaseTest, ExperienceStopsAtTheTopOfItsRange) {
  const int topLevel = Database().m_DataLevelExp->CheckEXPIncreaLv(INT_MAX);
  // 2,147,483,600 + 148 would pass INT_MAX by 101 and must stop there; INT_MAX - 10 + 10 meets it
  // exactly; 1,000 + 150 is an ordinary gain.
  for (const auto& [stored, gained, total] : {std::tuple{2'147'483'600, 148, INT_MAX},
                                              {INT_MAX, 1, INT_MAX},
                                              {INT_MAX - 10, 10, INT_MAX},
                                              {1'000, 150, 1'150}}) {
    // The stored level of 1 does not fit the large totals, so AddEXP has to work the level out
    // again from the sum.
    Database().m_SaveDataCharacter->SaveEXPCharacter(TypePlayer::Warrior, stored, 1);
    Database().AddEXP(TypePlayer::Warrior, gained);
    EXPECT_EQ(Experience(), total) << stored << " + " << gained;
    EXPECT_EQ(Database().GetLevelCharacter(TypePlayer::Warrior),
              Database().m_DataLevelExp->CheckEXPIncreaLv(total));
  }
  Database().AddEXP(TypePlayer::Warrior, INT_MAX);
  EXPECT_EQ(Database().GetLevelCharacter(TypePlayer::Warrior), topLevel);
}

TEST(ExperienceTest, ALevelLastsFromItsThresholdToTheNext) {
  const ScriptObjectLevelExp table{{{0, 1}, {100, 2}, {300, 3}}};
  // A threshold belongs to the level it opens: 99 is still level 1 and 100 is level 2. Past the
  // last row the level stays at 3.
  for (const auto& [exp, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {9000, 3}})
    EXPECT_EQ(table.CheckEXPIncreaLv(exp), level) << exp;
  // An empty table still gives level 1.
  EXPECT_EQ(ScriptObjectLevelExp{}.CheckEXPIncreaLv(50), 1);
}

}  // namespace
}  // namespace fb
