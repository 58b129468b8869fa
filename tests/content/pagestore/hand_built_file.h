// Lays out page database files field by field at the offsets the file format fixes, without the
// reader's or the writer's code, so that what they agree on is checked against the format itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace kordo::testing {

// Builds a database file in memory as one growing byte string: a 100-byte header, then pages of
// 4096 bytes numbered from 0. The layout calls turn page and node numbers into absolute offsets
// and write through Put, so pages can come in any order and a later write can damage an earlier
// field. Values are not checked, which lets a test store broken links and lengths.
inline constexpr std::uint32_t kNone = 0xFFFFFFFF;

/// 16 bytes from 32 hex digits, as they stand in the file.
inline std::string Hex(std::string_view digits) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

// The defaults describe a live leaf: kNone in the page fields means no child on either side and no
// data page.
struct NodeSpec {
  std::string id{};  // 16 stored bytes
  bool deleted = false;
  std::uint8_t rightIndex = 0;
  std::uint32_t rightPage = kNone;
  std::uint8_t leftIndex = 0;
  std::uint32_t leftPage = kNone;
  std::uint32_t dataPage = kNone;
  std::string name{};
  std::string extension{};
  std::uint32_t length = 0;
};

class HandBuiltFile {
 public:
  std::string bytes;

  void U8(std::size_t at, std::uint8_t v) { Put(at, std::string(1, static_cast<char>(v))); }
  void U16(std::size_t at, std::uint16_t v) {
    // Braces make a string of these two characters, low byte first; parentheses would mean a count
    // and a fill character.
    Put(at, std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)});
  }
  void U32(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) U8(at + i, static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void Put(std::size_t at, std::string_view raw) {
    // Growing fills the gap with zeros, so bytes that no call has written read as zero.
    if (bytes.size() < at + raw.size()) bytes.resize(at + raw.size(), '\0');
    bytes.replace(at, raw.size(), raw);
  }

  static std::size_t Page(std::uint32_t id) { return 100 + std::size_t{id} * 4096; }
  // A node takes 81 bytes, so nodes 0 to 49 fill a page exactly: 46 + 50 * 81 = 4096.
  static std::size_t NodeAt(std::uint32_t page, std::size_t i) { return Page(page) + 46 + i * 81; }

  void Header(std::uint32_t root, std::uint32_t lastPage) {
    Put(0, "Tovrel");
    U16(6, 1);
    U32(8, root);
    U32(12, root);
    U32(16, kNone);
    U32(20, kNone);
    U32(24, lastPage);
    Put(28, std::string(72, '\0'));
  }
  // nodeIndex is the last node in use, not a count: 2 for a page with nodes 0, 1 and 2.
  void IndexPage(std::uint32_t page, std::uint32_t next, std::uint8_t nodeIndex) {
    U8(Page(page), 2);
    U32(Page(page) + 1, next);
    U8(Page(page) + 5, nodeIndex);
  }
  void Node(std::uint32_t page, std::size_t i, const NodeSpec& n) {
    auto at = NodeAt(page, i);
    Put(at, n.id);
    U8(at + 16, n.deleted ? 1 : 0);
    U8(at + 17, n.rightIndex);
    U32(at + 18, n.rightPage);
    U8(at + 22, n.leftIndex);
    U32(at + 23, n.leftPage);
    U32(at + 27, n.dataPage);
    Put(at + 31, Field(n.name, 41));
    Put(at + 72, Field(n.extension, 5));
    U32(at + 77, n.length);
  }
  void DataPage(std::uint32_t page, std::uint32_t next, std::string_view data) {
    U8(Page(page), 1);
    U32(Page(page) + 1, next);
    U8(Page(page) + 5, 0);
    U16(Page(page) + 6, static_cast<std::uint16_t>(data.size()));
    Put(Page(page) + 8, data);
    // Pads the page to 8 + 4088 bytes. Longer data would make the unsigned subtraction wrap.
    Put(Page(page) + 8 + data.size(), std::string(4088 - data.size(), '\0'));
  }

  void Save(const std::filesystem::path& path) const {
    // The temporary stream closes at the end of this statement, so the file is complete for a
    // reader once Save returns.
    std::ofstream(path, std::ios::binary) << bytes;
  }

 private:
  static std::string Field(std::string_view text, std::size_t size) {
    std::string field(text.substr(0, size));
    field.resize(size, '\0');
    return field;
  }
};

}  // namespace kordo::testing
