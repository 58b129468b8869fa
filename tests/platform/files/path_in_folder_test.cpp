/*
 * Tests how a bare file name is joined to a folder and how a track's stem is taken from a path.
 * PathInFolder judges the name's text alone, as the folder used here need not exist, and gives
 * either a path directly inside the folder or an error with the reason.
 */
#include "platform/files/path_in_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(PathInFolderTest, AcceptsPlainNamesInsideTheFolder) {
  // Two dots are refused only as the whole name, so "..hidden" and "a..b" pass. The last name has
  // exactly the longest length allowed; the table below has one byte more.
  for (const std::string& name :
       std::vector<std::string>{"song.wav", "Ünïcödé 曲 (live).ogg", "..hidden", "a..b", ".profile",
                                " spaced ", std::string(kMaxFileNameBytes, 'x')}) {
    auto path = PathInFolder("/data/tracks", name);
    ASSERT_TRUE(path) << path.ErrorMessage();
    EXPECT_EQ(path->parent_path(), "/data/tracks");
    EXPECT_EQ(path->filename(), name);
  }
}

TEST(PathInFolderTest, RefusesNamesThatCouldLeaveTheFolderOrBreakIt) {
  struct Case {
    std::string name;
    std::string reason;
  };
  // Each reason is a part of the message, not all of it. The name with a zero byte needs its
  // length, 4 + 1 + 4 = 9, or it would end at "song". In the "cut" name, 0xe6 announces three
  // bytes and only two follow in total.
  const Case cases[] = {
      {"", "empty"},
      {".", "names a folder"},
      {"..", "names a folder"},
      {"../settings.json", "separator"},
      {"/etc/passwd", "separator"},
      {"sub/song.wav", "separator"},
      {"..\\..\\boot.ini", "separator"},
      {std::string("song\0.wav", 9), "control character"},
      {"line\nbreak", "control character"},
      {"tab\there", "control character"},
      {"bell\x7f", "control character"},
      {"\xff\xfe.wav", "not UTF-8"},
      {"\xc0\xaf.wav", "not UTF-8"},      // an over-long "/"
      {"\xed\xa0\x80.wav", "not UTF-8"},  // a surrogate
      {"cut\xe6\x9b", "not UTF-8"},
      {std::string(kMaxFileNameBytes + 1, 'x'), "too long"},
  };
  for (const auto& test : cases) {
    auto path = PathInFolder("/data/tracks", test.name);
    ASSERT_FALSE(path) << "accepted \"" << test.name << "\"";
    EXPECT_NE(path.ErrorMessage().find(test.reason), std::string::npos) << path.ErrorMessage();
    // One of the names holds a line break, so a message that quoted it raw would fail here.
    EXPECT_EQ(path.ErrorMessage().find('\n'), std::string::npos) << "the error stays one line";
  }
}

// A track's id is the stem of its file, so a song added from any folder finds its analysis.
TEST(PathInFolderTest, FileStemCutsFolderAndExtension) {
  // Both kinds of slash end a folder, whatever the platform. Only the last extension goes, so
  // "odd.name.wav" gives "odd.name", and a leading dot starts a name, not an extension.
  const struct {
    const char* path;
    const char* stem;
  } cases[] = {{"/a/b/Ça va \"vite\".mp3", "Ça va \"vite\""},
               {"C:\\Music\\run.mp3", "run"},
               {"/home/mara\\odd.name.wav", "odd.name"},
               {"/a/.hidden", ".hidden"},
               {"plain", "plain"}};
  for (const auto& c : cases) EXPECT_EQ(FileStem(c.path), c.stem) << c.path;
}

}  // namespace
}  // namespace platform
