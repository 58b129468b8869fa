/*
 * Tests PackedData, which reads, lists and finds files by paths relative to one root folder. The
 * root is "share" inside the temporary folder, with a file placed just outside it, so that a path
 * which got out would find something real.
 */
#include "platform/files/packed_data.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace platform {
namespace {

using kordo::testing::TempFolder;

class PackedDataTest : public ::testing::Test {
 protected:
  TempFolder folder;
  PackedData data{folder / "share"};

  void SetUp() override {
    ASSERT_TRUE(CreateFolders(folder / "share" / "GameData"));
    ASSERT_TRUE(WriteFileAtomic(folder / "share" / "GameData" / "KordoMainPackage.vtl", "main"));
    ASSERT_TRUE(WriteFileAtomic(folder / "share" / "GameData" / "DLCPack_1.vtl", "dlc"));
    // With this file present, a failed read of "../secret.txt" means that the path was refused,
    // not that nothing was there.
    ASSERT_TRUE(WriteFileAtomic(folder / "secret.txt", "outside"));
  }
};

TEST_F(PackedDataTest, ReadsListsAndFindsFilesByRelativePath) {
  EXPECT_TRUE(data.Exists("GameData/KordoMainPackage.vtl"));
  EXPECT_FALSE(data.Exists("GameData/DLCPack_2.vtl"));
  EXPECT_FALSE(data.Exists("GameData")) << "a folder is not a file";
  EXPECT_EQ(*data.Read("GameData/DLCPack_1.vtl"), "dlc");
  EXPECT_FALSE(data.Read("GameData/KordoMainPackage.vtl", 3)) << "the cap applies";
  // Listed paths keep the folder in front, so they can be passed straight to Read.
  EXPECT_EQ(*data.List("GameData"),
            (std::vector<std::string>{"GameData/DLCPack_1.vtl", "GameData/KordoMainPackage.vtl"}));
  EXPECT_EQ(*data.List("", {.kind = EntryKind::Folder}), (std::vector<std::string>{"GameData"}));
}

TEST_F(PackedDataTest, APathCannotLeaveTheRoot) {
  // The last three would name a real file under the root if normalised. They are refused all the
  // same, so a file has one accepted spelling.
  for (auto path :
       {"../secret.txt", "GameData/../../secret.txt", "/etc/hostname", "GameData/",
        "GameData//DLCPack_1.vtl", "./GameData/DLCPack_1.vtl", "GameData\\DLCPack_1.vtl"}) {
    auto resolved = data.Resolve(path);
    EXPECT_FALSE(resolved) << path;
    EXPECT_FALSE(data.Exists(path)) << path;
    EXPECT_FALSE(data.Read(path)) << path;
  }
  EXPECT_FALSE(PackedData().Exists("GameData/DLCPack_1.vtl")) << "no root, no data";
}

}  // namespace
}  // namespace platform
