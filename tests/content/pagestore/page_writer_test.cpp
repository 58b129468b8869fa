/*
 * Writes packages with the page writer and reads them back through the store, so both sides must
 * agree on names, chains and the search tree. Id and Bytes make identifiers and contents that are
 * easy to tell apart. The last test covers input the writer refuses and the size of an empty
 * package.
 */
#include "content/page_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "content/pagestore/tovrel.h"
#include "support/temp_folder.h"

namespace Tabrix::IO {
namespace {

using ::testing::ElementsAreArray;

// Fills the first group low byte first and the last eight bytes high byte first, so Id(0xC0000000,
// 1) reads as c0000000 at the start of its text and 1 at the end. Bytes 4 to 7 keep their default.
Guid Id(std::uint32_t high, std::uint64_t low) {
  Guid guid;
  for (int i = 0; i < 4; ++i) guid.bytes[i] = static_cast<std::uint8_t>(high >> (8 * i));
  for (int i = 0; i < 8; ++i) guid.bytes[15 - i] = static_cast<std::uint8_t>(low >> (8 * i));
  return guid;
}

std::string Bytes(std::size_t size, char seed) {
  std::string data(size, '\0');
  // The same offset one data page later differs by 4088 * 7 + 1, which is 201 modulo 256. That is
  // odd, so pages swapped or repeated within a chain of up to 256 show up.
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>(seed + i * 7 + i / 4088);
  return data;
}

class PageWriterTest : public ::testing::Test {
 protected:
  kordo::testing::TempFolder folder;
  std::filesystem::path path = folder / "DLCPack_1.vtl";
};

TEST_F(PageWriterTest, WrittenPackagesReadBackWholeAndInOrder) {
  const std::string trackId = "0123456789abcdef0123456789abcdef";
  // The sizes sit around the 4088 bytes a data page holds: none, one, exactly full, one over, and
  // 100000, which takes 25 pages. The first track name has 42 bytes before its last dot, one more
  // than the field keeps.
  const std::vector<PackageEntry> entries = {
      {Id(0xC0000000, 1), "PackageIndex.json", R"({"packageName":"One"})"},
      {Id(0x00000001, 9), trackId + ".trackdata.txt", Bytes(4089, 'a')},
      {Id(0x80000000, 0), trackId + ".ogg", Bytes(100000, 'o')},
      {Id(0x7F7F7F7F, 2), "empty.wdef.txt", ""},
      {Id(0x00000000, 1), "ReadMe", Bytes(4088, 'r')},
      {Id(0xFFFFFFFF, ~0ull), "voice.intro.opus-x", Bytes(1, 'v')},
  };
  WritePackage(path, entries);

  Tovrel store(path, FileAccess::Read);
  std::vector<std::string> names;
  for (const auto& entry : store.ListFiles()) names.push_back(entry.FileName);
  EXPECT_THAT(names, ElementsAreArray({std::string("PackageIndex.json"), trackId + ".trackdat.txt",
                                       trackId + ".ogg", std::string("empty.wdef.txt"),
                                       std::string("ReadMe."), std::string("voice.intro.opus-")}))
      << "names cut at 41 bytes and extensions at 5, in the order given";
  for (const auto& entry : entries) {
    std::ostringstream out;
    auto info = store.Read(entry.id, out);
    ASSERT_TRUE(info) << entry.name;
    EXPECT_EQ(info->FileLength, entry.data.size()) << entry.name;
    // Comparing inside EXPECT_TRUE keeps a failure from printing up to 100000 bytes.
    EXPECT_TRUE(out.str() == entry.data) << entry.name;
  }
  std::ostringstream out;
  EXPECT_FALSE(store.Read(Id(0x7F7F7F7F, 3), out)) << "near an entry but absent";
}

TEST_F(PageWriterTest, ManyEntriesSpreadOverIndexPagesAllBeFound) {
  // Added in identifier order, the case in which a naive tree degenerates into a list.
  std::vector<PackageEntry> entries;
  // With 50 nodes to a page, 260 entries need at least six index pages. From i = 256 the high part
  // wraps to 0 again, and the low part alone keeps entry 256 apart from entry 0.
  for (std::uint32_t i = 0; i < 260; ++i) {
    entries.push_back(
        {Id(i * 0x01000000u, i), "w" + std::to_string(i) + ".json", std::to_string(i * i)});
  }
  WritePackage(path, entries);
  Tovrel store(path, FileAccess::Read);
  EXPECT_EQ(store.ListFiles().size(), entries.size());
  for (const auto& entry : entries) {
    std::ostringstream out;
    ASSERT_TRUE(store.Read(entry.id, out)) << entry.name;
    EXPECT_EQ(out.str(), entry.data);
  }
}

// A search ends at the first node with the wanted identifier, so a second equal entry, or one
// equal to the deleted root, could never be read.
TEST_F(PageWriterTest, EntriesNoSearchCouldReachAreRefused) {
  Guid sentinel;
  sentinel.bytes.fill(0x7F);
  EXPECT_THROW(BuildPackage({{Id(5, 5), "a.json", "1"}, {Id(5, 5), "b.json", "2"}}),
               std::invalid_argument);
  EXPECT_THROW(BuildPackage({{sentinel, "a.json", "1"}}), std::invalid_argument);
  EXPECT_EQ(BuildPackage({}).size(), 100u + 4096u) << "a header and the sentinel's page";
}

}  // namespace
}  // namespace Tabrix::IO
