/*
 * Checks environment lookups and the home and documents folders derived from them. The fixture
 * sends HOME to a temporary folder and unsets XDG_CONFIG_HOME, so the results don't depend on the
 * account running the tests. Each step then adds a folder or a user-dirs.dirs file and looks at
 * how the answer shifts.
 */
#include "platform/system/user_folders.h"

#include <gtest/gtest.h>

#include "platform/files/file_system.h"
#include "platform/system/environment.h"
#include "scoped_environment.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using kordo::testing::ScopedEnvironment;
using kordo::testing::TempFolder;

TEST(EnvironmentTest, TellsUnsetFromEmpty) {
  ScopedEnvironment environment;
  environment.Set("KORDO_EMPTY", "");
  environment.Set("KORDO_UNSET", std::nullopt);
  environment.Set("KORDO_VALUE", "a=b c");
  EXPECT_EQ(EnvironmentVariable("KORDO_EMPTY"), "");
  EXPECT_EQ(EnvironmentVariable("KORDO_UNSET"), std::nullopt);
  EXPECT_EQ(EnvironmentVariable("KORDO_VALUE"), "a=b c");
  EXPECT_EQ(EnvironmentVariable(""), std::nullopt);
  // The environment holds the entry "KORDO_VALUE=a=b c", so a plain prefix search for this name
  // would match and return "b c". A name containing an equals sign has to be turned away first.
  EXPECT_EQ(EnvironmentVariable("KORDO_VALUE=a"), std::nullopt);
}

class UserFoldersTest : public ::testing::Test {
 protected:
  TempFolder home;
  ScopedEnvironment environment;

  void SetUp() override {
    environment.Set("HOME", home.Path().string());
    environment.Set("XDG_CONFIG_HOME", std::nullopt);
  }
  // Replaces the whole file on each call. The comment and the music entry ahead of the given line
  // make the reader skip what it doesn't need.
  void UserDirs(const std::filesystem::path& config, std::string_view line) {
    ASSERT_TRUE(CreateFolders(config));
    ASSERT_TRUE(WriteFileAtomic(
        config / "user-dirs.dirs",
        "# written by the desktop\nXDG_MUSIC_DIR=\"$HOME/Music\"\n" + std::string(line) + "\n"));
  }
};

TEST_F(UserFoldersTest, HomeComesFromTheEnvironmentOrTheAccount) {
  EXPECT_EQ(HomeFolder(), home.Path());
  // Without HOME the account's folder is unknown here, so only its being absolute can be checked.
  environment.Set("HOME", std::nullopt);
  EXPECT_TRUE(HomeFolder().is_absolute());
}

TEST_F(UserFoldersTest, DocumentsAreTheDesktopsThenDocumentsThenHome) {
  EXPECT_EQ(DocumentsFolder(), home.Path()) << "nothing named: the home";

  ASSERT_TRUE(CreateFolders(home / "Documents"));
  EXPECT_EQ(DocumentsFolder(), home / "Documents");

  UserDirs(home / ".config", "XDG_DOCUMENTS_DIR=\"$HOME/Papiere\"");
  EXPECT_EQ(DocumentsFolder(), home / "Documents") << "a named folder that is missing is passed";
  ASSERT_TRUE(CreateFolders(home / "Papiere"));
  EXPECT_EQ(DocumentsFolder(), home / "Papiere");

  UserDirs(home / ".config", "XDG_DOCUMENTS_DIR=\"$HOME/\"");
  EXPECT_EQ(DocumentsFolder(), home / "Documents") << "the home itself means none";

  TempFolder elsewhere;
  // The leading spaces and the absolute path without $HOME must both be accepted.
  UserDirs(elsewhere / "config", "  XDG_DOCUMENTS_DIR=\"" + elsewhere.Path().string() + "\"");
  environment.Set("XDG_CONFIG_HOME", (elsewhere / "config").string());
  EXPECT_EQ(DocumentsFolder(), elsewhere.Path());
}

}  // namespace
}  // namespace platform
