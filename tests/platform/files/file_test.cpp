/*
 * Tests File, an opening of a file with reads and writes at given offsets and with locks on single
 * bytes. Several openings of one path are held at once, first within this process and then across
 * a fork, to show that they share the file's content but compete for its locks. LockByte has three
 * outcomes that callers must tell apart: true for held, false for held elsewhere, and an error
 * when the lock cannot be asked for.
 */
#include "platform/files/file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

#include "platform/files/file_system.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using kordo::testing::TempFolder;

constexpr std::uint64_t kLockByte = 98;

class FileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  // Built from the folder, so it must stay declared after it.
  std::filesystem::path path = folder / "package.vtl";

  File OpenForWriting() {
    // The last argument has a missing file created, which the first opening in each test relies
    // on.
    auto file = File::Open(path, File::Access::ReadWrite, true);
    EXPECT_TRUE(file) << file.ErrorMessage();
    return std::move(file).Value();
  }
};

TEST_F(FileTest, ReadsAndWritesAtOffsetsSharedWithOtherOpenings) {
  auto writer = OpenForWriting();
  // Writing at offset 4 of an empty file leaves four zero bytes in front, so the size is 4 + 4 =
  // 8. The read from offset 2 then gets 8 - 2 = 6 bytes: two zeros and "page".
  ASSERT_TRUE(writer.WriteAt(4, "page"));
  EXPECT_EQ(*writer.Size(), 8u);

  auto reader = File::Open(path, File::Access::Read);
  ASSERT_TRUE(reader);
  std::array<char, 16> buffer{};
  EXPECT_EQ(*reader->ReadAt(2, buffer), 6u) << "a read stops at the end of the file";
  EXPECT_EQ(std::string(buffer.data(), 6), std::string("\0\0page", 6));

  ASSERT_TRUE(writer.Truncate(5));
  EXPECT_EQ(*reader->Size(), 5u);
  EXPECT_EQ(*reader->ReadAt(10, buffer), 0u);
  EXPECT_TRUE(writer.Sync());
  EXPECT_FALSE(reader->WriteAt(0, "x")) << "a reading opening cannot write";
}

TEST_F(FileTest, OpeningFailuresAreErrors) {
  EXPECT_FALSE(File::Open(folder / "absent", File::Access::Read));
  // Creation is refused for a reading opening, and the check at the end shows that no empty file
  // is left behind.
  EXPECT_FALSE(File::Open(folder / "absent", File::Access::Read, true));
  EXPECT_FALSE(File::Open(folder.Path(), File::Access::Read));
  EXPECT_FALSE(Exists(folder / "absent"));
}

TEST_F(FileTest, AByteLockKeepsOutASecondOpeningUntilReleased) {
  // Both openings are in one process, where classic POSIX record locks would never conflict. The
  // lock has to belong to the opening.
  auto first = OpenForWriting();
  auto second = OpenForWriting();
  EXPECT_EQ(*first.LockByte(kLockByte), true);
  EXPECT_EQ(*first.LockByte(kLockByte), true) << "the holder may take it again";
  EXPECT_EQ(*second.LockByte(kLockByte), false);
  EXPECT_EQ(*second.LockByte(kLockByte + 1), true) << "only the one byte is locked";

  ASSERT_TRUE(first.UnlockByte(kLockByte));
  EXPECT_EQ(*second.LockByte(kLockByte), true);

  {
    // The move takes the lock along, and it is freed when this object is destroyed at the brace.
    File closing = std::move(second);
  }
  EXPECT_EQ(*first.LockByte(kLockByte), true) << "closing an opening frees its locks";

  auto reading = File::Open(path, File::Access::Read);
  auto refused = reading->LockByte(kLockByte);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.ErrorMessage().find("reading only"), std::string::npos);
}

TEST_F(FileTest, AByteLockIsSeenByAnotherProcess) {
  auto ours = OpenForWriting();
  int toChild[2], toParent[2];
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(toParent), 0);

  pid_t child = fork();
  if (child == 0) {
    // The child takes the lock, says so, and keeps it until told to let go.
    auto theirs = File::Open(path, File::Access::ReadWrite);
    char answer = theirs && *theirs->LockByte(kLockByte) ? 'y' : 'n';
    (void)!write(toParent[1], &answer, 1);
    char go;
    (void)!read(toChild[0], &go, 1);
    _exit(0);
  }
  char answer = 0;
  // Blocks until the child has answered, so the attempt below happens while the child holds the
  // lock.
  ASSERT_EQ(read(toParent[0], &answer, 1), 1);
  EXPECT_EQ(answer, 'y');
  EXPECT_EQ(*ours.LockByte(kLockByte), false) << "held by the other process";

  ASSERT_EQ(write(toChild[1], "x", 1), 1);
  int status = 0;
  // The child never unlocks; its lock goes when the system closes its files, hence the wait before
  // trying again.
  waitpid(child, &status, 0);
  EXPECT_EQ(*ours.LockByte(kLockByte), true) << "freed when the other process ended";
  for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) close(fd);
}

}  // namespace
}  // namespace platform
