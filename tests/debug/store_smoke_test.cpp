/*
 * Checks the storage smoke test component: it waits for a storage manager, then saves a file,
 * reads it back and logs each outcome. Its flag "test" stays true while it waits and drops once
 * the round is done, which keeps it from running again. The tests create the manager late, to
 * cover the waiting, and read the results from the log, the disk and the optional text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_folders_fixture.h"
#include "core/stores/cloud_store_manager.h"
#include "debug/tools/storage_test.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "platform/files/file_system.h"
#include "support/world_fixture.h"

namespace Zentri::Robot {
namespace {

class StoreSmokeTest : public kordo::testing::WorldTest {
 protected:
  kordo::testing::DataFolders folders;
  kordo::testing::LogCapture log;
  Tests& tests = engine::CreateObject("Tests").AddComponent<Tests>();
};

TEST_F(StoreSmokeTest, WaitsForTheStorageThenSavesAndReadsBackOnce) {
  Step(3);
  EXPECT_TRUE(tests.test) << "no storage yet";
  EXPECT_FALSE(log.Contains("Save"));

  engine::CreateObject("Storage").AddComponent<Vorta::Storage::CloudStoreManager>();
  Step(3);
  EXPECT_FALSE(tests.test);
  EXPECT_TRUE(log.Contains("Save success"));
  EXPECT_TRUE(log.Contains("Load success"));
  EXPECT_TRUE(log.Contains("Data=Hello World"));
  EXPECT_TRUE(std::filesystem::is_regular_file(folders.writable / Tests::kFileName));
  int saves = 0;
  // The whole message is compared and counted, since Contains could not tell one save from one in
  // each of the three frames.
  for (const auto& line : log.lines) saves += line.message == "Save success" ? 1 : 0;
  EXPECT_EQ(saves, 1);
}

TEST_F(StoreSmokeTest, AStoreThatCannotBeWrittenIsReported) {
  auto& shown = engine::CreateObject("Shown").AddComponent<engine::Text>();
  // The entry inside keeps the folder from being empty, so it cannot be swapped for a file either.
  tests.outcome = shown;
  // A folder where the file should be: the store cannot replace it.
  std::filesystem::create_directories(folders.writable / Tests::kFileName / "inside");
  engine::CreateObject("Storage").AddComponent<Vorta::Storage::CloudStoreManager>();
  Step(2);
  EXPECT_TRUE(log.Contains("Save fail"));
  EXPECT_FALSE(log.Contains("Load success"));
  EXPECT_EQ(shown.GetText(), "Save fail");
}

}  // namespace
}  // namespace Zentri::Robot
