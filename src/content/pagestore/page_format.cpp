/*
 * Converts a page database's header, index pages and data pages between file bytes and structures,
 * working on buffers in memory. The decoders check length and page type before they read fields,
 * because Get does no bounds check of its own. The encoders fill a zeroed string at fixed offsets,
 * so bytes they skip stay zero. An offset changed on one side must change on the other.
 */
#include "content/pagestore/page_format.h"

#include <algorithm>
#include <cstring>

#include "content/pagestore/tovrel_exception.h"

namespace Tabrix::IO {
namespace {

// Copies with memcpy because fields sit at unaligned offsets such as 1 or 27, where reading
// through a cast pointer would be undefined. The caller must have checked that the field fits.
template <class T>
T Get(std::span<const char> bytes, std::size_t offset) {
  T value{};
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;  // the file is little-endian, as is every machine the game runs on
}

// T sets how many bytes are written. A bare 0 or 1 is an int and would cover four bytes, so
// one-byte flags name their type at the call.
template <class T>
void Put(std::string& bytes, std::size_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

void CheckSize(std::span<const char> bytes, std::size_t needed, std::uint32_t pageID) {
  if (bytes.size() < needed)
    throw TovrelException("PageID {0} lies beyond the end of the file", pageID);
}

IndexLink DecodeLink(std::span<const char> node, std::size_t offset) {
  IndexLink link{Get<std::uint8_t>(node, offset), Get<std::uint32_t>(node, offset + 1)};
  // An index stored beside an absent page is dropped, so that an empty link has a single form;
  // EncodeLink applies the same rule.
  if (link.IsEmpty()) link.Index = 0;
  return link;
}

void EncodeLink(std::string& bytes, std::size_t offset, const IndexLink& link) {
  Put<std::uint8_t>(bytes, offset, link.IsEmpty() ? 0 : link.Index);
  Put<std::uint32_t>(bytes, offset + 1, link.PageID);
}

}  // namespace

std::string ToBytes(std::string_view text, std::size_t size) {
  std::string field(size, '\0');
  std::copy_n(text.begin(), std::min(size, text.size()), field.begin());
  return field;
}

std::string ReadString(std::span<const char> field) {
  std::string text(field.begin(), field.end());
  // A 5-byte field of "ogg" and two zeros ends as "ogg"; a zero between letters stays behind as a
  // blank.
  std::replace(text.begin(), text.end(), '\0', ' ');
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  auto first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

Header DecodeHeader(std::span<const char> bytes) {
  // The magic and the version take 8 bytes, the five page ids extend that to 28. The version is
  // tested before the longer length, so a short file of another version is reported by its
  // version.
  if (bytes.size() < 8 || ReadString(bytes.first(Header::FileID.size())) != Header::FileID) {
    throw TovrelException("The file is not a valid storage archive");
  }
  if (Get<std::int16_t>(bytes, 6) != Header::FileVersion) {
    throw TovrelException("The archive version is not valid");
  }
  if (bytes.size() < 28) throw TovrelException("The file is not a valid storage archive");
  Header header;
  header.IndexRootPageID = Get<std::uint32_t>(bytes, 8);
  header.FreeIndexPageID = Get<std::uint32_t>(bytes, 12);
  header.FreeDataPageID = Get<std::uint32_t>(bytes, 16);
  header.LastFreeDataPageID = Get<std::uint32_t>(bytes, 20);
  header.LastPageID = Get<std::uint32_t>(bytes, 24);
  return header;
}

std::string EncodeHeader(const Header& header) {
  std::string bytes(Header::HEADER_SIZE, '\0');
  bytes.replace(0, Header::FileID.size(), ToBytes(Header::FileID, Header::FileID.size()));
  Put(bytes, 6, Header::FileVersion);
  Put(bytes, 8, header.IndexRootPageID);
  Put(bytes, 12, header.FreeIndexPageID);
  Put(bytes, 16, header.FreeDataPageID);
  Put(bytes, 20, header.LastFreeDataPageID);
  Put(bytes, 24, header.LastPageID);
  return bytes;
}

IndexPage DecodeIndexPage(std::uint32_t pageID, std::span<const char> bytes) {
  CheckSize(bytes, 1, pageID);
  if (Get<std::uint8_t>(bytes, 0) != static_cast<std::uint8_t>(PageType::Index)) {
    throw TovrelException("PageID {0} is not a Index Page", pageID);
  }
  CheckSize(bytes, IndexPage::HEADER_SIZE, pageID);
  IndexPage page;
  page.PageID = pageID;
  page.NextPageID = Get<std::uint32_t>(bytes, 1);
  page.NodeIndex = Get<std::uint8_t>(bytes, 5);
  // The value is the last node's index, not a count: 49 is a full page, and 50 would send the loop
  // below past the end of Nodes.
  if (page.NodeIndex >= IndexPage::NODES_PER_PAGE) {
    throw TovrelException("PageID {0} holds more nodes than fit on a page", pageID);
  }
  for (auto& node : page.Nodes) node.IndexPage = pageID;
  // With only the head at hand the nodes keep their defaults, deleted and without links, and
  // nothing is raised. ReadIndexPage compares its byte count afterwards for this reason.
  if (bytes.size() < IndexPageBytes(page.NodeIndex)) return page;
  for (std::size_t i = 0; i <= page.NodeIndex; ++i) {
    // Node 1 starts at 46 + 81 = 127. The last field of a node, its length at 77, ends exactly at
    // byte 81.
    auto raw = bytes.subspan(IndexPage::HEADER_SIZE + i * IndexNode::INDEX_NODE_SIZE,
                             IndexNode::INDEX_NODE_SIZE);
    auto& node = page.Nodes[i];
    std::memcpy(node.ID.bytes.data(), raw.data(), 16);
    node.IsDeleted = Get<std::uint8_t>(raw, 16) != 0;
    node.Right = DecodeLink(raw, 17);
    node.Left = DecodeLink(raw, 22);
    node.DataPageID = Get<std::uint32_t>(raw, 27);
    node.FileName = ReadString(raw.subspan(31, IndexNode::FILENAME_SIZE));
    node.FileExtension = ReadString(raw.subspan(72, IndexNode::FILE_EXTENSION_SIZE));
    node.FileLength = Get<std::uint32_t>(raw, 77);
  }
  return page;
}

std::string EncodeIndexPage(const IndexPage& page) {
  std::string bytes(IndexPageBytes(page.NodeIndex), '\0');
  Put(bytes, 0, static_cast<std::uint8_t>(PageType::Index));
  Put(bytes, 1, page.NextPageID);
  Put(bytes, 5, page.NodeIndex);
  for (std::size_t i = 0; i <= page.NodeIndex && i < IndexPage::NODES_PER_PAGE; ++i) {
    const auto& node = page.Nodes[i];
    std::size_t at = IndexPage::HEADER_SIZE + i * IndexNode::INDEX_NODE_SIZE;
    std::memcpy(bytes.data() + at, node.ID.bytes.data(), 16);
    Put<std::uint8_t>(bytes, at + 16, node.IsDeleted ? 1 : 0);
    EncodeLink(bytes, at + 17, node.Right);
    EncodeLink(bytes, at + 22, node.Left);
    Put(bytes, at + 27, node.DataPageID);
    // ToBytes returns exactly the field's width, so the replacement leaves the string's size
    // alone; any other length would shift every byte after it.
    bytes.replace(at + 31, IndexNode::FILENAME_SIZE,
                  ToBytes(node.FileName, IndexNode::FILENAME_SIZE));
    bytes.replace(at + 72, IndexNode::FILE_EXTENSION_SIZE,
                  ToBytes(node.FileExtension, IndexNode::FILE_EXTENSION_SIZE));
    Put(bytes, at + 77, node.FileLength);
  }
  return bytes;
}

DataPage DecodeDataPageHead(std::uint32_t pageID, std::span<const char> bytes) {
  CheckSize(bytes, 1, pageID);
  if (Get<std::uint8_t>(bytes, 0) != static_cast<std::uint8_t>(PageType::Data)) {
    throw TovrelException("PageID {0} is not a Data Page", pageID);
  }
  CheckSize(bytes, DataPage::HEADER_SIZE, pageID);
  DataPage page;
  page.PageID = pageID;
  page.NextPageID = Get<std::uint32_t>(bytes, 1);
  page.IsEmpty = Get<std::uint8_t>(bytes, 5) != 0;
  page.DataBlockLength = Get<std::int16_t>(bytes, 6);
  // The length is signed in the file. A stored -1 has to be caught before the cast, which would
  // turn it into a huge size.
  if (page.DataBlockLength < 0 ||
      static_cast<std::size_t>(page.DataBlockLength) > DataPage::DATA_BLOCK_SIZE) {
    throw TovrelException("PageID {0} claims a data block longer than a page", pageID);
  }
  return page;
}

std::string EncodeDataPage(std::uint32_t nextPageID, std::string_view block) {
  std::string bytes(BasePage::PAGE_SIZE, '\0');
  // A longer block is cut without an error: of 5000 bytes, 4088 are kept, so the caller must split
  // the data over pages first.
  auto length = std::min(block.size(), DataPage::DATA_BLOCK_SIZE);
  Put(bytes, 0, static_cast<std::uint8_t>(PageType::Data));
  Put(bytes, 1, nextPageID);
  Put<std::uint8_t>(bytes, 5, 0);
  Put(bytes, 6, static_cast<std::int16_t>(length));
  std::copy_n(block.begin(), length, bytes.begin() + DataPage::HEADER_SIZE);
  return bytes;
}

}  // namespace Tabrix::IO
