/*
 * Checks how a versioned record is chosen between the shipped default file and the player's own
 * file. Tests write both files with chosen versions, then open a fresh save file object and see
 * whose score it returns.
 */
#include "core/stores/save_file.h"

#include <gtest/gtest.h>

#include "core/data_folders_fixture.h"
#include "support/world_fixture.h"

namespace Zentri {
namespace {

struct Records : Versionable {
  std::int32_t bestScore = 0;
  KORDO_FIELDS_WITH_BASE(Versionable, bestScore)
};

TEST(Versionable, StartsWithoutAVersion) {
  EXPECT_EQ(Records{}.version, -1);
}

class SaveFileTest : public ::testing::Test {
 protected:
  kordo::testing::DataFolders folders;

  void Store(const std::string& path, Records records) {
    SaveData file;
    file.Set("records", records);
    // ASSERT_TRUE in a helper leaves only the helper; the calling test carries on with a recorded
    // failure.
    ASSERT_TRUE(file.Save(path));
  }
  SaveFile<Records> MakeFile() {
    // This key must match the one Store writes under.
    return SaveFile<Records>(Tools::PersistentDataPath("records.uml"),
                             Tools::StreamingAssetPath("records.uml"), "records");
  }
};

TEST_F(SaveFileTest, ANewDefaultVersionReplacesThePlayersRecord) {
  // The inner braces fill the Versionable base, so {{4}, 100} is version 4 with a best score of
  // 100.
  Store(MakeFile()._defaultDataPath.FullPath(), {{4}, 100});
  Store(MakeFile()._userDataPath.FullPath(), {{3}, 9000});

  auto file = MakeFile();
  EXPECT_EQ(file.Data().version, 4);
  EXPECT_EQ(file.Data().bestScore, 100);
  file.Data().bestScore = 150;
  EXPECT_EQ(file.Data().bestScore, 150);  // later reads give the same record
  ASSERT_TRUE(file.Save());

  // The save must carry version 4 as well; with the old 3 the default would win again and 150
  // would turn back into 100.
  auto again = MakeFile();
  EXPECT_EQ(again.Data().version, 4);
  EXPECT_EQ(again.Data().bestScore, 150);
}

TEST_F(SaveFileTest, ThePlayersRecordAtTheSameVersionIsKept) {
  Store(MakeFile()._defaultDataPath.FullPath(), {{4}, 100});
  Store(MakeFile()._userDataPath.FullPath(), {{4}, 9000});
  EXPECT_EQ(MakeFile().Data().bestScore, 9000);
}

TEST_F(SaveFileTest, AFailedSaveIsReportedAndLogged) {
  Store(MakeFile()._defaultDataPath.FullPath(), {{1}, 5});
  auto file = MakeFile();
  // Pointing into a folder that doesn't exist makes the write fail.
  file._userDataPath = Tools::PersistentDataPath("no/such/folder.uml");
  kordo::testing::LogCapture log;
  EXPECT_FALSE(file.Save());
  EXPECT_EQ(log.Count(platform::LogType::Error), 1);
}

}  // namespace
}  // namespace Zentri
