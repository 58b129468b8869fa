#include "core/tools/io.h"

#include <gtest/gtest.h>

#include "core/data_folders_fixture.h"
#include "core/stores/save_file.h"
#include "support/world_fixture.h"

namespace Tools {
namespace {

using kordo::testing::DataFolders;

class IoTest : public ::testing::Test {
 protected:
  DataFolders folders;
  std::filesystem::path Writable(std::string_view name) { return folders.writable / name; }
};

TEST_F(IoTest, PathHoldersJoinTheirFolders) {
  const PersistentDataPath user("stats.uml");
  EXPECT_EQ(user.FullPath(), folders.writable.string() + "\\stats.uml");
  EXPECT_FALSE(user.Exists());
  ASSERT_TRUE(IO::WriteStringToDisk(user.FullPath(), "x"));
  EXPECT_TRUE(user.Exists());
  // The backslash is part of the name: the file lies beside the folder, not in it.
  EXPECT_TRUE(platform::IsFile(folders.temp / "data\\stats.uml"));

  const StreamingAssetPath packed("Defaults/stats.uml");
  EXPECT_EQ(packed.FullPath(), (folders.packed / "Defaults" / "stats.uml").string());
  EXPECT_FALSE(packed.Exists());
  DataFolders::Write(folders.packed / "Defaults" / "stats.uml", "x");
  EXPECT_TRUE(packed.Exists());
}

TEST_F(IoTest, WriteStringToDiskReplacesTheWholeFile) {
  const auto file = Writable("notes.txt");
  ASSERT_TRUE(IO::WriteStringToDisk(file.string(), "a much longer first text"));
  ASSERT_TRUE(IO::WriteStringToDisk(file.string(), "short"));
  EXPECT_EQ(DataFolders::Read(file), "short");

  const auto status = IO::WriteStringToDisk(Writable("no/such/folder.txt").string(), "x");
  EXPECT_FALSE(status);
  EXPECT_NE(status.ErrorMessage().find("folder.txt"), std::string::npos) << status.ErrorMessage();
}

TEST_F(IoTest, DeleteFilesWithExtensionTakesOnlyThatExactExtension) {
  for (const auto* name : {"a.wav", "b.wav", ".hidden.wav", "c.wave", "d.wav.txt", "sub/e.wav"}) {
    DataFolders::Write(Writable(name), "x");
  }
  IO::DeleteFilesWithExtension(folders.writable.string(), "wav");
  for (const auto* gone : {"a.wav", "b.wav", ".hidden.wav"})
    EXPECT_FALSE(platform::Exists(Writable(gone))) << gone;
  for (const auto* kept : {"c.wave", "d.wav.txt", "sub/e.wav"})
    EXPECT_TRUE(platform::Exists(Writable(kept))) << kept;
}

TEST_F(IoTest, VisibleFilesAndFolders) {
  for (const auto* name : {"b.mp3", "a.wav", "c.ogg", ".secret.wav", "x.wav.mp3", "sub/d.wav"}) {
    DataFolders::Write(Writable(name), "x");
  }
  std::filesystem::create_directories(Writable(".cache"));
  std::filesystem::create_directories(Writable("music"));
  const auto at = [&](const char* name) { return Writable(name).string(); };

  EXPECT_EQ(IO::GetVisibleFiles(folders.writable.string(), "*.wav;*.mp3"),
            (std::vector<std::string>{at("a.wav"), at("b.mp3"), at("x.wav.mp3")}));
  // A file that two patterns match is listed twice.
  EXPECT_EQ(IO::GetVisibleFiles(folders.writable.string(), "*.mp3;x*"),
            (std::vector<std::string>{at("b.mp3"), at("x.wav.mp3"), at("x.wav.mp3")}));
  EXPECT_EQ(IO::GetVisibleDirectories(folders.writable.string()),
            (std::vector<std::string>{at("music"), at("sub")}));
  EXPECT_TRUE(IO::GetVisibleFiles(Writable("missing").string(), "*").empty());
}

TEST(IoPatterns, MatchLikeAFileBrowser) {
  const struct {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"song.wav", "*.wav", true}, {"song.wave", "*.wav", false}, {"song.wav", "*", true},
      {"a.b.wav", "*.wav", true},  {"song.wav", "s?ng.*", true},  {"sng.wav", "s?ng.*", false},
      {"song.wav", "*o*a*", true}, {"song.wav", "*x*", false},    {"", "*", true},
      {"abc", "abc", true},        {"abcd", "abc", false},        {"SONG.MP3", "*.mp3", true},
      {"Song.Wav", "*.wav", true}, {"song.ogg", "*.OGG", true},   {"song.mp3", "*.MP4", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IO::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
  }
}

TEST(IoDrives, StartWithTheSystemRoot) {
  const auto drives = IO::GetDrives();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives.front(), "/");
}

struct Progress : Zentri::Versionable {
  std::string note;
  KORDO_FIELDS_WITH_BASE(Versionable, note)
};

TEST_F(IoTest, LoadSaveDataKeepsThePlayersRecordOnlyAtTheDefaultsVersion) {
  const StreamingAssetPath defaults("progress.uml");
  Zentri::SaveData packed;
  packed.Set("progress", Progress{{4}, "packed"});
  ASSERT_TRUE(packed.Save(defaults.FullPath()));

  const struct {
    const char* what;
    std::optional<Progress> user;  // none: no player file
    std::string userFileText;      // used when there is no record to save
    std::string expectedNote;
    bool logsError;
  } cases[] = {
      {"no player file", std::nullopt, "", "packed", false},
      {"same version", Progress{{4}, "mine"}, "", "mine", false},
      {"other version", Progress{{3}, "old"}, "", "packed", false},
      {"unreadable", std::nullopt, "<SaveData><broken", "packed", true},
      {"no record under the id", std::nullopt, "<SaveData/>", "packed", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PersistentDataPath user(std::string("progress-") + c.what + ".uml");
    if (c.user) {
      Zentri::SaveData mine;
      mine.Set("progress", *c.user);
      ASSERT_TRUE(mine.Save(user.FullPath()));
    } else if (!c.userFileText.empty()) {
      ASSERT_TRUE(IO::WriteStringToDisk(user.FullPath(), c.userFileText));
    }
    kordo::testing::LogCapture log;
    Progress chosen;
    const auto file = IO::LoadSaveData(user, defaults, "progress", chosen);
    EXPECT_EQ(chosen.note, c.expectedNote);
    EXPECT_EQ(file.GetValue<Progress>("progress").note, c.expectedNote);
    EXPECT_EQ(log.Contains("Couldn't load date from file, using default"), c.logsError);
  }
}

}  // namespace
}  // namespace Tools
