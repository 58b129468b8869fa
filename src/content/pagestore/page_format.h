// The bytes of a page database file: a 100-byte header, then pages of 4096 bytes, index pages
// holding the nodes of one binary tree over the entries' identifiers and data pages holding each
// entry's bytes as a chain. These functions turn those bytes into structures and back without
// touching a file; they reject what no well-formed file holds, so a damaged file cannot lead a
// reader out of its bounds.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "content/pagestore/guid.h"

namespace Tabrix::IO {

inline constexpr std::uint32_t kNoPage = 0xFFFFFFFF;

struct Header {
  static constexpr std::size_t HEADER_SIZE = 100;
  static constexpr std::uint64_t LOCKER_POS = 98;
  static constexpr std::string_view FileID = "Tovrel";
  static constexpr std::int16_t FileVersion = 1;

  std::uint32_t IndexRootPageID = kNoPage;
  std::uint32_t FreeIndexPageID = kNoPage;
  std::uint32_t FreeDataPageID = kNoPage;
  std::uint32_t LastFreeDataPageID = kNoPage;
  std::uint32_t LastPageID = kNoPage;
  bool IsDirty = false;
};

enum class PageType : std::uint8_t { Data = 1, Index = 2 };

struct BasePage {
  static constexpr std::size_t PAGE_SIZE = 4096;

  std::uint32_t PageID = kNoPage;
  std::uint32_t NextPageID = kNoPage;
};

/// Byte offset of a page in the file.
constexpr std::uint64_t PageOffset(std::uint32_t pageID) {
  return Header::HEADER_SIZE + std::uint64_t{pageID} * BasePage::PAGE_SIZE;
}

/// A link to node `Index` of the index page `PageID`; empty when `PageID` is none.
struct IndexLink {
  std::uint8_t Index = 0;
  std::uint32_t PageID = kNoPage;

  bool IsEmpty() const { return PageID == kNoPage; }
};

struct IndexNode {
  static constexpr std::size_t INDEX_NODE_SIZE = 81;
  static constexpr std::size_t FILENAME_SIZE = 41;
  static constexpr std::size_t FILE_EXTENSION_SIZE = 5;

  Guid ID;
  bool IsDeleted = true;
  IndexLink Right;
  IndexLink Left;
  std::uint32_t DataPageID = kNoPage;
  std::string FileName;
  std::string FileExtension;
  std::uint32_t FileLength = 0;
  /// The index page that holds the node.
  std::uint32_t IndexPage = kNoPage;
};

struct IndexPage : BasePage {
  static constexpr std::size_t HEADER_SIZE = 46;
  static constexpr std::size_t NODES_PER_PAGE = 50;
  static constexpr PageType Type = PageType::Index;

  /// The last node in use: nodes 0 to NodeIndex exist.
  std::uint8_t NodeIndex = 0;
  std::array<IndexNode, NODES_PER_PAGE> Nodes;
  bool IsDirty = false;
};

struct DataPage : BasePage {
  static constexpr std::size_t HEADER_SIZE = 8;
  static constexpr std::size_t DATA_BLOCK_SIZE = BasePage::PAGE_SIZE - HEADER_SIZE;
  static constexpr PageType Type = PageType::Data;

  bool IsEmpty = true;
  std::int16_t DataBlockLength = 0;
};

static_assert(IndexPage::HEADER_SIZE + IndexPage::NODES_PER_PAGE * IndexNode::INDEX_NODE_SIZE ==
              BasePage::PAGE_SIZE);

/// Bytes of an index page that a reader needs: the page head and nodes 0 to `nodeIndex`.
constexpr std::size_t IndexPageBytes(std::uint8_t nodeIndex) {
  return IndexPage::HEADER_SIZE + (std::size_t{nodeIndex} + 1) * IndexNode::INDEX_NODE_SIZE;
}

/// `size` bytes: the UTF-8 text cut at `size`, zero-padded.
std::string ToBytes(std::string_view text, std::size_t size);
/// The text of a fixed-width field: zero characters become blanks, white space at both ends goes.
std::string ReadString(std::span<const char> field);

/// Checks the magic and the version of the first 100 bytes and reads the five page ids; raises
/// `TovrelException` for a file that is no archive of this version.
Header DecodeHeader(std::span<const char> bytes);
/// The 100 bytes of a header; the reserved bytes and the lock byte are zero.
std::string EncodeHeader(const Header& header);

/// Reads an index page from at least its first 46 bytes; the nodes are read when `bytes` holds
/// them all, which `IndexPageBytes(page.NodeIndex)` tells after a first call with the head alone.
/// Raises for another page type or a `NodeIndex` above 49. A link's node index is checked by
/// whoever follows it, against the target page's `NodeIndex`.
IndexPage DecodeIndexPage(std::uint32_t pageID, std::span<const char> bytes);
/// Page head and nodes 0 to `NodeIndex`; the reserved bytes are zero.
std::string EncodeIndexPage(const IndexPage& page);

/// Reads a data page's 8-byte head; raises for another type or a length outside 0 to 4088.
DataPage DecodeDataPageHead(std::uint32_t pageID, std::span<const char> bytes);
/// The whole page of 4096 bytes with `block` (at most 4088 bytes) as its data.
std::string EncodeDataPage(std::uint32_t nextPageID, std::string_view block);

}  // namespace Tabrix::IO
