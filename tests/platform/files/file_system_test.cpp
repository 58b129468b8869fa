/*
 * Exercises the file helpers on a real temporary folder, one per test, so the results include what
 * the operating system itself does. The fixture writes through WriteFileAtomic and lists the
 * folder raw, hidden names included, which is how a temporary file left behind by a write would
 * show. Two tests fork: one to make a write fail half way, one to get the id of a process that has
 * ended. The remaining tests cover capped reads, listings and the small helpers, where failures
 * come back as results that convert to false and carry a message.
 */
#include "platform/files/file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace platform {
namespace {

using kordo::testing::TempFolder;
namespace fs = std::filesystem;

// Keeps the order it is given, so comparing the names also checks the order in which ListFolder
// returns them.
std::vector<std::string> Names(const std::vector<fs::path>& paths) {
  std::vector<std::string> names;
  for (const auto& path : paths) names.push_back(path.filename().string());
  return names;
}

class FileSystemTest : public ::testing::Test {
 protected:
  TempFolder folder;

  void Write(const fs::path& path, std::string_view bytes) {
    auto written = WriteFileAtomic(path, bytes);
    // A failed ASSERT returns from this helper only; the calling test carries on after it.
    ASSERT_TRUE(written) << written.ErrorMessage();
  }
  /// Every file and folder in the test's folder, hidden ones too.
  std::vector<std::string> Entries() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      names.push_back(entry.path().filename().string());
    }
    // A directory iterator promises no order. Sorting by bytes puts names with a dot first, then
    // upper case, then lower case, and the expected lists are written that way.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FileSystemTest, AtomicWriteReplacesTheFileAndKeepsItsPermissions) {
  auto path = folder / "settings.json";
  Write(path, "old");
  // The mode is narrowed between the two writes because a replacement is a new file, which would
  // otherwise get its default permissions and could open a private file to others.
  chmod(path.c_str(), 0600);
  // The length is given since a plain literal would end at the zero byte: 3 + 1 + 5 = 9 bytes, not
  // the 3 of "new".
  Write(path, std::string("new\0bytes", 9));
  EXPECT_EQ(*ReadFile(path), std::string("new\0bytes", 9));
  struct stat info{};
  stat(path.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"settings.json"})) << "no temporary file is left";
}

TEST_F(FileSystemTest, AReplaceThatFailsHalfWayKeepsTheOldFileWhole) {
  auto path = folder / "account.json";
  const std::string old(10000, 'o');
  Write(path, old);

  // The disk "fills up" after 4 KiB: the write fails in the middle of the new content.
  pid_t child = fork();
  // The size limit holds for a whole process, so it is set in a child. The child leaves by _exit,
  // which skips the test runner's and the fixture's clean-up that belongs to the parent.
  if (child == 0) {
    // By default SIGXFSZ kills the process at the limit. Ignored, it lets the write call return an
    // error, so the failure path of WriteFileAtomic runs.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    auto written = WriteFileAtomic(path, std::string(20000, 'n'));
    // The exit status carries the verdict to the parent: 0 only if the write failed and its
    // message names the target.
    _exit(!written && written.ErrorMessage().find("account.json") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write reported its failure";
  EXPECT_EQ(*ReadFile(path), old);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"account.json"}));
}

TEST_F(FileSystemTest, AReplaceThatCannotStartChangesNothing) {
  fs::create_directory(folder / "taken");
  Write(folder / "taken" / "inside", "kept");
  // Three ways to be unable to start: the parent folder is missing, the target is itself a folder,
  // and the path ends in a slash and so has no file name.
  for (const auto& path : {folder / "missing" / "a.json", folder / "taken", folder.Path() / ""}) {
    auto written = WriteFileAtomic(path, "x");
    EXPECT_FALSE(written) << path;
    EXPECT_NE(written.ErrorMessage().find(path.string()), std::string::npos)
        << written.ErrorMessage();
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"taken"}));
  EXPECT_EQ(*ReadFile(folder / "taken" / "inside"), "kept");
}

TEST_F(FileSystemTest, TheWritesOfEndedProcessesAreClearedAndOnlyThose) {
  // A process that has ended, as a game killed in the middle of its saves.
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  // Until it is waited for, an ended child stays a zombie that still holds its process id, and it
  // could pass for a running one.
  waitpid(ended, nullptr, 0);
  const std::string dead = std::to_string(ended);
  const std::string alive = std::to_string(getpid());
  fs::create_directories(folder / "Kordo" / "Playlists");
  // A leftover is recognised by the form ".name.<process id>-<number>.tmp" with an id that no
  // longer runs. The "-0" and "-12" files fit, so the count is 2, and the second shows that
  // subfolders are searched. The "-3" file belongs to this running process, ".a" has no number
  // after the id, and ".notes.tmp" has no id, so these stay.
  for (const auto& name :
       {std::string("account.json"), ".account.json." + dead + "-0.tmp",
        ".account.json." + alive + "-3.tmp", std::string(".notes.tmp"), ".a." + dead + ".tmp",
        "Kordo/Playlists/.mine.json." + dead + "-12.tmp"}) {
    std::ofstream(folder / name) << "x";
  }
  EXPECT_EQ(RemoveAbandonedWrites(folder.Path()), 2);
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{".a." + dead + ".tmp", ".account.json." + alive + "-3.tmp",
                                      ".notes.tmp", "Kordo", "account.json"}));
  EXPECT_TRUE(fs::is_empty(folder / "Kordo" / "Playlists"));
  // A folder that does not exist counts as nothing to clear.
  EXPECT_EQ(RemoveAbandonedWrites(folder / "missing"), 0);
}

TEST_F(FileSystemTest, ReadingIsHeldToItsCapAndNamesWhatFailed) {
  auto path = folder / "feed.xml";
  Write(path, "12345");
  // The cap is inclusive: 5 bytes pass a cap of 5 and fail a cap of 4.
  EXPECT_EQ(*ReadFile(path, 5), "12345");
  auto tooBig = ReadFile(path, 4);
  ASSERT_FALSE(tooBig);
  EXPECT_NE(tooBig.ErrorMessage().find("more than the 4 allowed"), std::string::npos);

  auto missing = ReadFile(folder / "nope.xml");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.ErrorMessage().find("nope.xml: No such file"), std::string::npos);
  EXPECT_FALSE(ReadFile(folder.Path()));
}

TEST_F(FileSystemTest, ListingSeparatesFilesAndFoldersAndFiltersExactExtensions) {
  for (auto name : {"b.wav", "a.mp3", "c.wave", "d.WAV", ".hidden.wav", "noext"}) {
    Write(folder / name, "");
  }
  fs::create_directory(folder / "Music");
  fs::create_directory(folder / ".cache");
  fs::create_directory(folder / "folder.wav");

  // ".wave" and ".WAV" do not match ".wav", since the whole extension is compared with its case.
  // "folder.wav" is left out for being a folder, and ".hidden.wav" for being hidden.
  EXPECT_EQ(Names(*ListFolder(folder.Path(), {.extensions = {".wav", ".mp3"}})),
            (std::vector<std::string>{"a.mp3", "b.wav"}));
  EXPECT_EQ(Names(*ListFolder(folder.Path())),
            (std::vector<std::string>{"a.mp3", "b.wav", "c.wave", "d.WAV", "noext"}));
  EXPECT_EQ(Names(*ListFolder(folder.Path(), {.kind = EntryKind::Folder})),
            (std::vector<std::string>{"Music", "folder.wav"}));
  EXPECT_EQ(Names(*ListFolder(folder.Path(), {.kind = EntryKind::Folder, .includeHidden = true})),
            (std::vector<std::string>{".cache", "Music", "folder.wav"}));
  // A position of 0 means that the message begins with this text.
  EXPECT_EQ(ListFolder(folder / "absent").ErrorMessage().find("Could not list"), 0u);
}

TEST_F(FileSystemTest, SmallHelpersWorkOnRealFiles) {
  auto log = folder / "play.log";
  ASSERT_TRUE(AppendFile(log, "one\n"));
  ASSERT_TRUE(AppendFile(log, "two\n"));
  EXPECT_EQ(*ReadFile(log), "one\ntwo\n");
  EXPECT_EQ(*FileSize(log), 8u);
  EXPECT_FALSE(FileSize(folder / "absent"));
  // The entries are access time and modification time. The 250,000,000 nanoseconds are the 250 ms
  // expected below, so a helper that cut times to whole seconds would fail.
  const timespec stamp[2] = {{1700000000, 250000000}, {1700000000, 250000000}};
  ASSERT_EQ(utimensat(AT_FDCWD, log.c_str(), stamp, 0), 0);
  EXPECT_EQ(ModificationTime(log)->time_since_epoch(),
            std::chrono::seconds(1700000000) + std::chrono::milliseconds(250));
  EXPECT_FALSE(ModificationTime(folder / "absent"));

  ASSERT_TRUE(CopyFile(log, folder / "copy.log"));
  EXPECT_EQ(*ReadFile(folder / "copy.log"), "one\ntwo\n");
  EXPECT_FALSE(CopyFile(folder / "absent", folder / "copy.log"));
  EXPECT_EQ(*ReadFile(folder / "copy.log"), "one\ntwo\n") << "a failed copy keeps the target";

  ASSERT_TRUE(Rename(folder / "copy.log", folder / "moved.log"));
  EXPECT_TRUE(IsFile(folder / "moved.log"));
  EXPECT_FALSE(Exists(folder / "copy.log"));
  // The first rename took the source away, so this one has nothing to move.
  EXPECT_FALSE(Rename(folder / "copy.log", folder / "again.log"));

  ASSERT_TRUE(CreateFolders(folder / "a" / "b" / "c"));
  ASSERT_TRUE(CreateFolders(folder / "a" / "b" / "c")) << "an existing folder is fine";
  EXPECT_TRUE(IsFolder(folder / "a" / "b"));
  EXPECT_FALSE(CreateFolders(log / "sub")) << "a file is in the way";

  EXPECT_TRUE(Remove(folder / "moved.log"));
  // Success means that the path is gone afterwards, not that this call deleted something, so
  // callers may remove twice.
  EXPECT_TRUE(Remove(folder / "moved.log")) << "nothing there is no error";
  EXPECT_FALSE(Remove(folder / "a")) << "a folder with something in it stays";
  EXPECT_TRUE(IsFolder(folder / "a" / "b" / "c"));
}

}  // namespace
}  // namespace platform
