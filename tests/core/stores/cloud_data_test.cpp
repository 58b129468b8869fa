/*
 * Exercises a JSON record store against temporary data folders, then the manager component that
 * watches the save dialog. The store tests save, load and delete by file name and count which of
 * the success and failure callbacks ran, so a call that runs both or neither is noticed. Much of
 * the weight lies on failure: the last good record stays in memory, and a file that can't be
 * understood is renamed, not lost. The manager tests need a stepped world, because the component
 * acts as frames pass.
 */
#include "core/stores/cloud_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/data_folders_fixture.h"
#include "core/stores/cloud_store_manager.h"
#include "support/world_fixture.h"

namespace Vorta::Storage {
namespace {

using kordo::testing::DataFolders;

// The defaults matter as much as the fields: they are what a reader sees before a load and for
// keys that a file lacks. The defaulted comparison lets tests check whole records.
struct Stats {
  std::int32_t sessions = 0;
  std::vector<float> minutes;
  bool operator==(const Stats&) const = default;
  KORDO_FIELDS(sessions, minutes)
};

// Counts what each callback saw.
struct Outcomes {
  // The callbacks capture this, so the counters must outlive every call that is handed one of
  // them.
  int saved = 0, saveFailed = 0, loaded = 0, loadFailed = 0;
  Callback Saved() {
    return [this] { ++saved; };
  }
  Callback SaveFailed() {
    return [this] { ++saveFailed; };
  }
  Callback Loaded() {
    return [this] { ++loaded; };
  }
  Callback LoadFailed() {
    return [this] { ++loadFailed; };
  }
};

class CloudDataTest : public ::testing::Test {
 protected:
  // Declared first, so the folders exist before the store is built and are released after it is
  // destroyed.
  DataFolders folders;
  Outcomes outcomes;
  CloudData<Stats> store;
  std::filesystem::path File(std::string_view name) { return folders.writable / name; }
};

TEST_F(CloudDataTest, SavesAnIndentedObjectWithTheSingleKeyDataAndLoadsItBack) {
  const Stats stats{3, {12.5f, 30}};
  store.Save(stats, "userstats.inf", outcomes.Saved(), outcomes.SaveFailed());
  EXPECT_EQ(outcomes.saved, 1);

  const auto text = DataFolders::Read(File("userstats.inf"));
  const auto json = nlohmann::ordered_json::parse(text);
  ASSERT_EQ(json.size(), 1u);
  EXPECT_EQ(json["data"]["sessions"], 3);
  // Twelve characters cover the brace, the line break, four spaces and the quoted key; the
  // record's own fields then sit eight spaces deep.
  EXPECT_EQ(text.substr(0, 12), "{\n    \"data\"") << text;
  EXPECT_NE(text.find("\n        \"sessions\": 3"), std::string::npos) << text;

  // A second store has nothing in memory, so a matching record can only have come from the file.
  CloudData<Stats> other;
  other.Load("userstats.inf", outcomes.Loaded(), outcomes.LoadFailed());
  EXPECT_EQ(outcomes.loaded, 1);
  EXPECT_EQ(outcomes.loadFailed, 0);
  EXPECT_EQ(other.ReadData(), stats);
  EXPECT_EQ(other.storeName, "userstats.inf");

  // Keys the file lacks keep the record's defaults, not what the store held before.
  DataFolders::Write(File("userstats.inf"), R"({"data": {"minutes": [1]}})");
  // This store held 3 sessions from the first load; the new file names only minutes, so sessions
  // must fall back to 0.
  other.Load("userstats.inf", outcomes.Loaded(), outcomes.LoadFailed());
  EXPECT_EQ(other.ReadData(), (Stats{0, {1}}));
}

TEST_F(CloudDataTest, AMissingFileRunsOnlyLoadFailedAndKeepsTheLastRecord) {
  store.Load("nothing.json", outcomes.Loaded(), outcomes.LoadFailed());
  EXPECT_EQ(outcomes.loadFailed, 1);
  // With nothing loaded or saved yet, the last record is a default one.
  EXPECT_EQ(store.ReadData(), Stats{});

  store.Save({7, {}}, "a.json", nullptr, nullptr);  // no callbacks: writes, runs nothing
  EXPECT_TRUE(store.ExistsLocal("a.json"));
  // The failed load must leave the 7 from the save above untouched.
  store.Load("nothing.json", outcomes.Loaded(), outcomes.LoadFailed());
  EXPECT_EQ(outcomes.loadFailed, 2);
  EXPECT_EQ(outcomes.loaded, 0);
  EXPECT_EQ(store.ReadData().sessions, 7);
}

TEST_F(CloudDataTest, DeleteLocal) {
  store.Save({1, {}}, "gone.json", nullptr, nullptr);
  store.DeleteLocal("gone.json");
  EXPECT_FALSE(store.ExistsLocal("gone.json"));
  // Deleting a name that is already gone is allowed and changes nothing.
  store.DeleteLocal("gone.json");
  EXPECT_FALSE(store.ExistsLocal("gone.json"));
}

TEST_F(CloudDataTest, ARefusedWriteRunsSaveFailed) {
  store.Save({1, {}}, "kept.json", nullptr, nullptr);
  kordo::testing::LogCapture log;
  // Two different refusals follow, a name that climbs out of the folder and a folder that no
  // longer exists. Each must run the failure callback and log one error.
  store.Save({2, {}}, "../outside.json", outcomes.Saved(), outcomes.SaveFailed());
  std::filesystem::remove_all(folders.writable);  // nowhere to write at all
  store.Save({3, {}}, "kept.json", outcomes.Saved(), outcomes.SaveFailed());
  EXPECT_EQ(outcomes.saveFailed, 2);
  EXPECT_EQ(outcomes.saved, 0);
  EXPECT_EQ(log.Count(platform::LogType::Error), 2);
  EXPECT_FALSE(platform::Exists(folders.temp / "outside.json"));
}

TEST_F(CloudDataTest, AnUnreadableFileIsSetAsideNeverOverwritten) {
  const struct {
    const char* what;
    // The samples fail at different stages: text cut off before its closing braces, valid JSON
    // without the expected key, and valid JSON that is an array.
    const char* text;
  } broken[] = {{"not JSON", "{\"data\": {\"sessions\": 4"},
                {"no data key", "{\"stats\": {\"sessions\": 4}}"},
                {"not an object", "[1, 2]"}};
  std::vector<std::string> asides;
  for (const auto& c : broken) {
    SCOPED_TRACE(c.what);
    // The same name is reused each round, so every bad file needs a free name of its own:
    // .unreadable, then -2, then -3. The reads at the end prove that no earlier copy was replaced.
    DataFolders::Write(File("account.json"), c.text);
    kordo::testing::LogCapture log;
    store.Load("account.json", outcomes.Loaded(), outcomes.LoadFailed());
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);
    EXPECT_TRUE(log.Contains("set aside")) << log.lines.front().message;
    EXPECT_FALSE(platform::Exists(File("account.json")));
    asides.push_back(c.text);
  }
  EXPECT_EQ(outcomes.loadFailed, 3);
  EXPECT_EQ(outcomes.loaded, 0);
  EXPECT_EQ(store.ReadData(), Stats{});
  EXPECT_EQ(DataFolders::Read(File("account.json.unreadable")), asides[0]);
  EXPECT_EQ(DataFolders::Read(File("account.json.unreadable-2")), asides[1]);
  EXPECT_EQ(DataFolders::Read(File("account.json.unreadable-3")), asides[2]);
}

// A file that is there but cannot be read (here one whose every read fails) is set aside as
// it is, so the record made in its place is saved beside it.
TEST_F(CloudDataTest, AFileThatCannotBeReadIsSetAsideBeforeAnythingIsSavedInItsPlace) {
  // On Linux the link target exists, but reading it from the start fails because nothing is mapped
  // at address 0. Unlike removed permissions, this also fails for root.
  std::filesystem::create_symlink("/proc/self/mem", File("account.json"));
  kordo::testing::LogCapture log;
  store.Load("account.json", outcomes.Loaded(), outcomes.LoadFailed());
  EXPECT_EQ(outcomes.loadFailed, 1);
  EXPECT_TRUE(log.Contains("set aside")) << (log.lines.empty() ? "" : log.lines.front().message);
  store.Save(Stats{1, {}}, "account.json", outcomes.Saved(), outcomes.SaveFailed());
  EXPECT_EQ(outcomes.saved, 1);
  // The link itself must have been moved, and the new save must be an ordinary file, not a write
  // through the link.
  EXPECT_TRUE(std::filesystem::is_symlink(File("account.json.unreadable")));
  EXPECT_FALSE(std::filesystem::is_symlink(File("account.json")));
}

class CloudStoreManagerTest : public kordo::testing::WorldTest {
 protected:
  // Every call adds a further manager to the same world and steps once, so the manager has started
  // when it is returned.
  CloudStoreManager& Make() {
    auto& manager = engine::CreateObject("Store").AddComponent<CloudStoreManager>();
    Step();
    return manager;
  }
};

TEST_F(CloudStoreManagerTest, TheNewestInstanceWinsAfterAnError) {
  kordo::testing::LogCapture log;
  auto& first = Make();
  EXPECT_EQ(*CloudStoreManager::instance, &first);
  auto& second = Make();
  EXPECT_EQ(*CloudStoreManager::instance, &second);
  EXPECT_TRUE(log.Contains("multiple instances of store manager"));
  EXPECT_TRUE(second.StorageReady());
}

TEST_F(CloudStoreManagerTest, AClosingDialogClearsTheFlagsAndReopensTheAccount) {
  auto& manager = Make();
  auto status = CloudStoreManager::DialogStatus::Running;
  // The lambda reads status by reference, so assigning to the variable later is what finishes the
  // dialog for the manager.
  CloudStoreManager::saveDataDialog = std::function([&status] { return status; });
  int reopened = 0;
  CloudStoreManager::onDialogueFinished->Add([&reopened] { ++reopened; });
  manager.noSpaceDialogueOpen = manager.insufficientSpace = manager.corruptedSave = true;
  kordo::testing::LogCapture log;
  Step();
  EXPECT_TRUE(log.Contains("Dialogs.DialogStatus Running"));
  // A running dialog must leave the flags alone; they are cleared only once it has finished.
  EXPECT_TRUE(manager.noSpaceDialogueOpen);
  status = CloudStoreManager::DialogStatus::Finished;
  // Two frames pass after the finish, yet the event may fire only once.
  Step(2);
  EXPECT_EQ(reopened, 1);
  EXPECT_FALSE(manager.noSpaceDialogueOpen || manager.insufficientSpace || manager.corruptedSave);
}

}  // namespace
}  // namespace Vorta::Storage
