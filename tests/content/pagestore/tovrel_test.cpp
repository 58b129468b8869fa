/*
 * Runs the store against files laid out by hand, so its reading is held to fixed offsets and not
 * to what the writer produces. SamplePackage gives one small valid file; tests save it as it is or
 * change single fields first, then open it from a temporary folder. Besides listing and reading,
 * they cover creation of a missing file, the writer's lock and its retries, refused headers,
 * damage met in the middle of an operation, and the order in which the index page cache gives up
 * pages.
 */
#include "content/pagestore/tovrel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <numeric>
#include <sstream>
#include <vector>

#include "content/pagestore/cache_index_page.h"
#include "content/pagestore/hand_built_file.h"
#include "platform/files/file_system.h"
#include "support/temp_folder.h"

namespace Tabrix::IO {
namespace {

using kordo::testing::HandBuiltFile;
using kordo::testing::Hex;
using kordo::testing::kNone;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace std::chrono_literals;

// These match the Hex strings in SamplePackage, where the first three groups stand with their
// bytes reversed: c0000000 is stored as 000000c0.
const Guid kIndexId = *Guid::Parse("c0000000-0000-0000-0000-000000000001");
const Guid kRemovedId = *Guid::Parse("d0000000-0000-0000-0000-000000000000");
const Guid kTrackId = *Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
const Guid kReadmeId = *Guid::Parse("00000000-0000-0000-0000-000000000001");
const std::string kIndexJson = R"({"packageName":"Main"})";
// One letter for each data page, 4088 + 4088 + 10 = 8186 bytes, so pages read in the wrong order
// give a different string.
const std::string kTrack = std::string(4088, 'a') + std::string(4088, 'b') + std::string(10, 'c');

// Two chained index pages under the deleted sentinel root. The index entry hangs on the root's
// left with a deleted node below it; the track on its right, with the readme below the track. The
// track's three data pages are chained out of file order: 4, 2, 3.
HandBuiltFile SamplePackage() {
  HandBuiltFile file;
  file.Header(0, 6);
  file.IndexPage(0, 1, 2);
  // Greater identifiers hang on the left and smaller ones on the right. From the root 7f7f7f7f,
  // c0000000 is therefore on the left and 00112233 on the right. A link is a page and a node index
  // within it, so the right link here means node 0 of page 1.
  file.Node(0, 0,
            {.id = std::string(16, '\x7f'),
             .deleted = true,
             .rightIndex = 0,
             .rightPage = 1,
             .leftIndex = 1,
             .leftPage = 0});
  file.Node(0, 1,
            {.id = Hex("000000c0000000000000000000000001"),
             .leftIndex = 2,
             .leftPage = 0,
             .dataPage = 5,
             .name = "PackageIndex",
             .extension = "json",
             .length = static_cast<std::uint32_t>(kIndexJson.size())});
  // Greater than c0000000, so it is the left child of the index entry. It has no data page; a
  // search for it must end here without a result.
  file.Node(0, 2,
            {.id = Hex("000000d0000000000000000000000000"),
             .deleted = true,
             .name = "Removed",
             .extension = "txt"});
  file.IndexPage(1, kNone, 1);
  file.Node(1, 0,
            {.id = Hex("33221100554477668899aabbccddeeff"),
             .rightIndex = 1,
             .rightPage = 1,
             .dataPage = 4,
             .name = "track",
             .extension = "ogg",
             .length = 8186});
  // Without an extension the listed name still gets its dot: "README.".
  file.Node(1, 1,
            {.id = Hex("00000000000000000000000000000001"),
             .dataPage = 6,
             .name = "README",
             .length = 5});
  file.Put(HandBuiltFile::Page(1) + 46 + 2 * 81, std::string(4096 - 46 - 2 * 81, '\0'));
  file.DataPage(2, 3, kTrack.substr(4088, 4088));
  file.DataPage(3, kNone, kTrack.substr(8176));
  file.DataPage(4, 2, kTrack.substr(0, 4088));
  file.DataPage(5, kNone, kIndexJson);
  file.DataPage(6, kNone, "hello");
  return file;
}

std::vector<std::string> Names(const std::vector<EntryInfo>& entries) {
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.FileName);
  return names;
}

class TovrelTest : public ::testing::Test {
 protected:
  kordo::testing::TempFolder folder;
  std::filesystem::path path = folder / "KordoMainPackage.vtl";
};

TEST_F(TovrelTest, AFileLaidOutByHandListsAndReads) {
  const auto sample = SamplePackage();
  sample.Save(path);
  {
    // The inner scope destroys the store before the file is compared, so a change made on closing
    // would be noticed too.
    Tovrel store(path, FileAccess::ReadWrite);
    const auto entries = store.ListFiles();
    EXPECT_THAT(Names(entries), ElementsAre("PackageIndex.json", "track.ogg", "README."))
        << "live nodes of the root page, then of the next page, in node order";
    EXPECT_EQ(entries[0].ID, kIndexId);
    EXPECT_EQ(entries[1].FileLength, 8186u);
    EXPECT_EQ(entries[0].MimeType, "application/octet-stream");

    std::ostringstream track;
    auto info = store.Read(kTrackId, track);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->FileName, "track.ogg");
    EXPECT_TRUE(track.str() == kTrack) << "8186 bytes in chain order, got " << track.str().size();

    std::ostringstream both;
    ASSERT_TRUE(store.Read(kIndexId, both));
    ASSERT_TRUE(store.Read(kReadmeId, both));
    EXPECT_EQ(both.str(), kIndexJson + "hello") << "reads append to the output";

    // A stream built from a string writes from its start, so even one stray byte would overwrite
    // "kept".
    std::ostringstream untouched("kept");
    EXPECT_FALSE(store.Read(kRemovedId, untouched)) << "a deleted node is no entry";
    // Smaller than every entry: the search goes right from the root to the track, to the readme,
    // and ends at the readme's empty right link.
    EXPECT_FALSE(store.Read(*Guid::Parse("00000000-0000-0000-0000-000000000000"), untouched));
    EXPECT_FALSE(store.Read(*Guid::Parse("7f7f7f7f-7f7f-7f7f-7f7f-7f7f7f7f7f7f"), untouched))
        << "the search stops at the deleted sentinel";
    EXPECT_EQ(untouched.str(), "kept");
  }
  EXPECT_TRUE(platform::ReadFile(path).ValueOr("") == sample.bytes)
      << "opening for writing, listing and reading leave the file as it was";
}

TEST_F(TovrelTest, ReadingIntoAStringTrustsTheChainNotTheStoredLength) {
  auto file = SamplePackage();
  // Offset 77 of a node is its length field. The readme's chain still holds 5 bytes, and those
  // decide what is read.
  file.U32(HandBuiltFile::NodeAt(1, 1) + 77, 0xFFFFFFFF);
  file.Save(path);
  Tovrel store(path, FileAccess::Read);
  // The leading character shows that reading appends to the string and does not replace it.
  std::string bytes = ">";
  ASSERT_TRUE(store.Read(kTrackId, bytes));
  ASSERT_TRUE(store.Read(kReadmeId, bytes)) << "a length of 4 GiB allocates no 4 GiB";
  EXPECT_TRUE(bytes == ">" + kTrack + "hello");
}

TEST_F(TovrelTest, AMissingFileIsCreatedEmpty) {
  HandBuiltFile expected;
  expected.Header(0, 0);
  expected.IndexPage(0, kNone, 0);
  // Zeros from the end of the page's six written bytes, at 100 + 6, up to its first node at 100 +
  // 46. The new file ends right after that node, 100 + 46 + 81 = 227 bytes, with the page not
  // filled up.
  expected.Put(106, std::string(40, '\0'));
  expected.Node(0, 0, {.id = std::string(16, '\x7f'), .deleted = true});
  ASSERT_EQ(expected.bytes.size(), 227u);

  {
    // Even an open for reading creates the missing file.
    Tovrel store(path, FileAccess::Read);
    EXPECT_TRUE(store.ListFiles().empty());
    std::ostringstream out;
    EXPECT_FALSE(store.Read(kIndexId, out));
  }
  EXPECT_TRUE(platform::ReadFile(path).ValueOr("") == expected.bytes);

  try {
    // The flag decides what an existing file means: false raises an error, true returns and leaves
    // the file alone, as the three entries below show.
    Tovrel::CreateEmptyFile(path, false);
    ADD_FAILURE() << "an existing file must not be replaced";
  } catch (const TovrelException& error) {
    EXPECT_EQ(std::string(error.what()), "Database file " + path.string() + " already exists");
  }
  SamplePackage().Save(path);
  Tovrel::CreateEmptyFile(path, true);
  EXPECT_EQ(Tovrel(path, FileAccess::Read).ListFiles().size(), 3u) << "left as it was";
}

TEST_F(TovrelTest, OnlyAWriterHoldsTheLockByteUntilDisposed) {
  SamplePackage().Save(path);
  // A second handle to the same file plays the other program; the test depends on locks
  // conflicting between handles.
  auto other = platform::File::Open(path, platform::File::Access::ReadWrite);
  ASSERT_TRUE(other);
  {
    Tovrel reader(path, FileAccess::Read);
    EXPECT_TRUE(other->LockByte(Header::LOCKER_POS).ValueOr(false)) << "a reader takes no lock";
    ASSERT_TRUE(other->UnlockByte(Header::LOCKER_POS));
  }
  Tovrel writer(path, FileAccess::Write);
  // The fallback is the value that fails the check, so an error from LockByte is not mistaken for
  // a refused lock.
  EXPECT_FALSE(other->LockByte(Header::LOCKER_POS).ValueOr(true));
  EXPECT_TRUE(other->LockByte(Header::LOCKER_POS + 1).ValueOr(false)) << "one byte only";
  writer.Dispose();
  // Disposing twice must be harmless, and the lock has to be free afterwards although the object
  // still exists.
  writer.Dispose();
  EXPECT_TRUE(other->LockByte(Header::LOCKER_POS).ValueOr(false));
  EXPECT_THROW(writer.ListFiles(), TovrelException);
}

TEST_F(TovrelTest, TheLockIsRetriedWithGrowingSleeps) {
  SamplePackage().Save(path);
  auto holder = platform::File::Open(path, platform::File::Access::ReadWrite);
  ASSERT_TRUE(holder && holder->LockByte(Header::LOCKER_POS).ValueOr(false));

  std::vector<std::chrono::milliseconds> sleeps;
  // The callback takes the place of real waiting, so the test runs at once and can free the lock
  // at a chosen moment: during the third pause, which lets the fourth attempt succeed.
  LockRetry freedLater{.sleep = [&](std::chrono::milliseconds pause) {
    sleeps.push_back(pause);
    if (sleeps.size() == 3) (void)holder->UnlockByte(Header::LOCKER_POS);
  }};
  {
    // Destroyed at once to give the lock back; the holder needs it again for the second half.
    Tovrel store(path, FileAccess::ReadWrite, freedLater);
  }
  EXPECT_THAT(sleeps, ElementsAre(0ms, 50ms, 100ms)) << "taken on the attempt after the release";

  ASSERT_TRUE(holder->LockByte(Header::LOCKER_POS).ValueOr(false));
  sleeps.clear();
  LockRetry heldForGood{.sleep = [&](std::chrono::milliseconds pause) { sleeps.push_back(pause); }};
  try {
    Tovrel store(path, FileAccess::Write, heldForGood);
    ADD_FAILURE() << "the lock is never free";
  } catch (const TovrelException& error) {
    EXPECT_EQ(std::string(error.what()), "Database file is in lock for a long time");
  }
  EXPECT_EQ(sleeps.size(), 50u) << "51 attempts";
  // Pauses grow by 50 ms from 0 to 2450, and 50 * (0 + 1 + ... + 49) = 50 * 1225 = 61250. No pause
  // follows the last attempt.
  EXPECT_EQ(std::accumulate(sleeps.begin(), sleeps.end(), 0ms), 61250ms);
}

TEST_F(TovrelTest, HeadersThatAreNoArchive) {
  struct Case {
    const char* what;
    std::function<void(HandBuiltFile&)> damage;
    const char* message;
  };
  // Offset 6 holds the version, right behind the six bytes of the magic. Cutting the file to 5
  // bytes ends it inside the magic.
  const Case cases[] = {
      {"other magic", [](auto& f) { f.Put(0, "Tovrol"); },
       "The file is not a valid storage archive"},
      {"magic after a zero byte", [](auto& f) { f.Put(0, std::string("\0Tovre", 6)); },
       "The file is not a valid storage archive"},
      {"version 2", [](auto& f) { f.U16(6, 2); }, "The archive version is not valid"},
      {"too short", [](auto& f) { f.bytes.resize(5); }, "The file is not a valid storage archive"},
  };
  for (const auto& c : cases) {
    auto file = SamplePackage();
    c.damage(file);
    file.Save(path);
    try {
      // Opened for writing because a reader takes no lock, and the check below needs one that the
      // failed constructor had to release.
      Tovrel store(path, FileAccess::ReadWrite);
      ADD_FAILURE() << c.what << " opened";
    } catch (const TovrelException& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.what;
    }
    auto other = platform::File::Open(path, platform::File::Access::ReadWrite);
    EXPECT_TRUE(other->LockByte(Header::LOCKER_POS).ValueOr(false))
        << c.what << ": a failed open lets the lock go";
  }
}

// A damaged or hostile file raises an error for the operation that meets the damage; it never
// loops or reads out of bounds, and the store stays usable.
TEST_F(TovrelTest, DamagedFilesRaiseAndTheStoreStaysUsable) {
  // Damage is noticed only by an operation that reaches it, so each case names the one that does.
  enum class Op { List, ReadTrack, ReadReadme, ReadBelowReadme };
  struct Case {
    const char* what;
    std::function<void(HandBuiltFile&)> damage;
    Op op;
    const char* message;
  };
  // Absolute offsets of two nodes. Within a node, 17 is the right link's node index, 18 its page,
  // and 27 the data page.
  const auto readme = HandBuiltFile::NodeAt(1, 1);
  const auto root = HandBuiltFile::NodeAt(0, 0);
  // In the tree cycle the readme's right link leads back to the root, so only a search for
  // something smaller than the readme runs round it. The data cycle makes the track's chain 4, 2,
  // 3, 4. Node 50 is the first that does not fit on a page, while node 7 would fit but lies past
  // page 1's last node in use, 1. 0xFFFFFFFE is one below the mark for no page, so it counts as a
  // page number. The cut file keeps page 6's header and one of its five data bytes.
  const Case cases[] = {
      {"a cycle in the tree", [&](auto& f) { f.U32(readme + 18, 0); }, Op::ReadBelowReadme,
       "is part of a cycle in the index tree"},
      {"a cycle in a data chain", [](auto& f) { f.U32(HandBuiltFile::Page(3) + 1, 4); },
       Op::ReadTrack, "is part of a cycle in a data chain"},
      {"a node index of 50", [](auto& f) { f.U8(HandBuiltFile::Page(1) + 5, 50); }, Op::List,
       "PageID 1 holds more nodes than fit on a page"},
      {"a link to node 50", [&](auto& f) { f.U8(root + 17, 50); }, Op::ReadTrack,
       "PageID 1 has no node the index tree links to"},
      {"a link to a node not in use", [&](auto& f) { f.U8(root + 17, 7); }, Op::ReadTrack,
       "PageID 1 has no node the index tree links to"},
      {"a block of 4089 bytes", [](auto& f) { f.U16(HandBuiltFile::Page(2) + 6, 4089); },
       Op::ReadTrack, "PageID 2 claims a data block longer than a page"},
      {"a block of -1 bytes", [](auto& f) { f.U16(HandBuiltFile::Page(2) + 6, 0xFFFF); },
       Op::ReadTrack, "PageID 2 claims a data block longer than a page"},
      {"a data page beyond the end", [&](auto& f) { f.U32(readme + 27, 1000); }, Op::ReadReadme,
       "PageID 1000 lies beyond the end of the file"},
      {"an index page beyond the end", [&](auto& f) { f.U32(root + 18, 0xFFFFFFFE); },
       Op::ReadTrack, "PageID 4294967294 lies beyond the end of the file"},
      {"a cycle in the index page chain", [](auto& f) { f.U32(HandBuiltFile::Page(1) + 1, 0); },
       Op::List, "PageID 0 is part of a cycle in the index page chain"},
      {"an index page as data", [&](auto& f) { f.U32(readme + 27, 0); }, Op::ReadReadme,
       "PageID 0 is not a Data Page"},
      {"a data page as index", [&](auto& f) { f.U32(root + 18, 2); }, Op::ReadTrack,
       "PageID 2 is not a Index Page"},
      {"a file cut inside a data page", [](auto& f) { f.bytes.resize(HandBuiltFile::Page(6) + 9); },
       Op::ReadReadme, "PageID 6 lies beyond the end of the file"},
  };
  for (const auto& c : cases) {
    auto file = SamplePackage();
    c.damage(file);
    file.Save(path);
    // Outside the try block: opening has to succeed on each of these files, and the error may come
    // only from the operation.
    Tovrel store(path, FileAccess::Read);
    std::ostringstream out;
    try {
      switch (c.op) {
        case Op::List:
          store.ListFiles();
          break;
        case Op::ReadTrack:
          store.Read(kTrackId, out);
          break;
        case Op::ReadReadme:
          store.Read(kReadmeId, out);
          break;
        case Op::ReadBelowReadme:
          store.Read(*Guid::Parse("00000000-0000-0000-0000-000000000000"), out);
          break;
      }
      ADD_FAILURE() << c.what << " went unnoticed";
    } catch (const TovrelException& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.what;
    }
    // The same store must still serve the index entry. Its path, from the root's left link to node
    // 1 of page 0 and data page 5, is touched by none of the cases.
    std::ostringstream index;
    EXPECT_TRUE(store.Read(kIndexId, index)) << c.what << ": the rest still reads";
    EXPECT_EQ(index.str(), kIndexJson) << c.what;
  }
}

TEST_F(TovrelTest, TheCacheKeepsTheRootAndWritesADirtyVictim) {
  // 202 chained index pages, each with one deleted node named after its page.
  HandBuiltFile file;
  file.Header(0, 201);
  for (std::uint32_t p = 0; p < 202; ++p) {
    file.IndexPage(p, p + 1 < 202 ? p + 1 : kNone, 0);
    file.Node(p, 0, {.id = std::string(16, '\x7f'), .deleted = true, .name = std::to_string(p)});
  }
  file.Save(path);
  auto opened = platform::File::Open(path, platform::File::Access::ReadWrite);
  ASSERT_TRUE(opened);
  CacheIndexPage cache(*opened, true, 0);
  // Pages 0 to 199 fill the cache to its limit of 200.
  for (std::uint32_t p = 0; p < 200; ++p) cache.GetPage(p);

  // This is a copy; the edit reaches the cache only through AddPage, which replaces the cached
  // page and marks it dirty.
  auto changed = cache.GetPage(1);
  changed.Nodes[0].FileName = "changed";
  cache.AddPage(changed, true);
  EXPECT_EQ(cache.GetPage(1).Nodes[0].FileName, "changed");

  // Page 1 was used last of all and still has to go: the victim is chosen by its place in the
  // cache, not by recent use.
  cache.GetPage(200);
  EXPECT_EQ(cache.Count(), 200u);
  EXPECT_TRUE(cache.Contains(0)) << "the root stays";
  EXPECT_FALSE(cache.Contains(1)) << "the first page after the root leaves";
  // Read while the cache is still alive, so the change was written on eviction and not on
  // destruction.
  auto onDisk = platform::ReadFile(path).ValueOr("");
  EXPECT_EQ(onDisk.substr(HandBuiltFile::NodeAt(1, 0) + 31, 8), std::string("changed\0", 8))
      << "the dirty victim was written before it left";

  // Page 200 now sits in the place right after the root, so it is the next to leave, and page 2
  // stays.
  cache.GetPage(201);
  EXPECT_FALSE(cache.Contains(200)) << "the newcomer took the victim's place";
  EXPECT_TRUE(cache.Contains(2));
}

}  // namespace
}  // namespace Tabrix::IO
