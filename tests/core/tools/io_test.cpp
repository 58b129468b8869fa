/*
 * Tests file helpers on temporary folders: writing text, deleting by extension, listing visible
 * entries and matching wildcard patterns. The folder tests create files that differ in one respect
 * each, such as a leading dot, a longer extension or a subfolder, so that a wrong result points to
 * the rule that broke.
 */
#include "core/tools/io.h"

#include <gtest/gtest.h>

#include "core/data_folders_fixture.h"
#include "support/world_fixture.h"

namespace Tools {
namespace {

using kordo::testing::DataFolders;

class IoTest : public ::testing::Test {
 protected:
  DataFolders folders;
  std::filesystem::path Writable(std::string_view name) { return folders.writable / name; }
};

TEST_F(IoTest, WriteStringToDiskReplacesTheWholeFile) {
  const auto file = Writable("notes.txt");
  ASSERT_TRUE(IO::WriteStringToDisk(file.string(), "a much longer first text"));
  // The second text is shorter, so leftovers of the first would show if the file weren't
  // truncated.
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
  // The extension is passed without its dot. Hidden files are deleted too, but subfolders are not
  // entered.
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

  // The hidden, nested and .ogg files drop out. b.mp3 was created before a.wav but comes after it,
  // so creation order doesn't decide the listing.
  EXPECT_EQ(IO::GetVisibleFiles(folders.writable.string(), "*.wav;*.mp3"),
            (std::vector<std::string>{at("a.wav"), at("b.mp3"), at("x.wav.mp3")}));
  // A file that two patterns match is listed twice.
  EXPECT_EQ(IO::GetVisibleFiles(folders.writable.string(), "*.mp3;x*"),
            (std::vector<std::string>{at("b.mp3"), at("x.wav.mp3"), at("x.wav.mp3")}));
  // Folders whose names start with a dot are left out, just as hidden files are.
  EXPECT_EQ(IO::GetVisibleDirectories(folders.writable.string()),
            (std::vector<std::string>{at("music"), at("sub")}));
  // A missing folder gives an empty list, not an exception.
  EXPECT_TRUE(IO::GetVisibleFiles(Writable("missing").string(), "*").empty());
}

TEST(IoPatterns, MatchLikeAFileBrowser) {
  // The pattern must cover the whole name, and case is ignored on both sides. A star may match
  // nothing, but a question mark takes exactly one character, so "s?ng.*" rejects "sng.wav".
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
  // Stops here on an empty list, because front() on one would be undefined.
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives.front(), "/");
}

}  // namespace
}  // namespace Tools
