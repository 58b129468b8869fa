/*
 * Lays out a package in memory as header, index pages and data pages, then writes it in one atomic
 * step. Entry i becomes node i + 1 in the order given, and only the links between nodes follow the
 * identifiers. BuildPackage checks a sorted list of entry positions, fills the nodes while it
 * chains their data pages, and lets TreeBuilder link them below the sentinel. Page numbers run on
 * from the index into the data, so the index size must be known before any data page is numbered.
 */
#include "content/page_writer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

#include "content/pagestore/page_format.h"
#include "platform/files/file_system.h"

namespace Tabrix::IO {
namespace {

constexpr std::size_t kNodesPerPage = IndexPage::NODES_PER_PAGE;

Guid Sentinel() {
  Guid guid;
  guid.bytes.fill(0x7F);
  return guid;
}

// Node n of the file (0 is the sentinel, n > 0 is entry n - 1) sits on page n / 50.
IndexLink LinkTo(std::size_t node) {
  // Node 123 gives slot 23 on page 2. The slot is kept in 8 bits, which bounds how many nodes a
  // page may hold.
  return {static_cast<std::uint8_t>(node % kNodesPerPage),
          static_cast<std::uint32_t>(node / kNodesPerPage)};
}

class TreeBuilder {
 public:
  explicit TreeBuilder(std::vector<IndexNode>& nodes) : nodes_(nodes) {}

  // Hangs the entries `sorted[first, last)` (ascending identifiers) below a node as a balanced
  // subtree and returns the link to its root. Greater identifiers go left.
  IndexLink Build(const std::vector<std::size_t>& sorted, std::size_t first, std::size_t last) {
    // An empty range gives the default link, which stands for no child.
    if (first >= last) return {};
    auto middle = first + (last - first) / 2;
    // The middle entry becomes the root, so the two sides differ by at most one entry. With three
    // sorted entries the second is the root, the third hangs left and the first right. The
    // reference stays valid through the recursion because the node vector is never resized.
    auto& node = nodes_[sorted[middle] + 1];
    node.Left = Build(sorted, middle + 1, last);
    node.Right = Build(sorted, first, middle);
    return LinkTo(sorted[middle] + 1);
  }

 private:
  std::vector<IndexNode>& nodes_;
};

// The dot itself is dropped: "a.tar.gz" gives "a.tar" and "gz". A name without a dot gets an empty
// extension.
void SplitName(const std::string& name, IndexNode& node) {
  auto dot = name.rfind('.');
  auto stem = dot == std::string::npos ? name : name.substr(0, dot);
  auto extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  node.FileName = stem.substr(0, std::min(stem.size(), IndexNode::FILENAME_SIZE));
  node.FileExtension =
      extension.substr(0, std::min(extension.size(), IndexNode::FILE_EXTENSION_SIZE));
}

}  // namespace

std::string BuildPackage(const std::vector<PackageEntry>& entries) {
  // Positions are sorted, not the entries, so that nodes and data keep the caller's order.
  std::vector<std::size_t> sorted(entries.size());
  std::iota(sorted.begin(), sorted.end(), 0);
  std::sort(sorted.begin(), sorted.end(),
            [&](auto a, auto b) { return entries[a].id < entries[b].id; });
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const auto& id = entries[sorted[i]].id;
    if (id == Sentinel()) {
      throw std::invalid_argument(
          fmt::format("Entry {} has the identifier of the root sentinel", entries[sorted[i]].name));
    }
    // Equal identifiers are neighbours after the sort, so comparing each with the one before finds
    // every duplicate.
    if (i > 0 && id == entries[sorted[i - 1]].id) {
      throw std::invalid_argument(fmt::format("Entries {} and {} share the identifier {}",
                                              entries[sorted[i - 1]].name, entries[sorted[i]].name,
                                              id.ToString()));
    }
  }

  std::vector<IndexNode> nodes(entries.size() + 1);
  nodes[0].ID = Sentinel();
  // Rounds up: 50 nodes fill one page, 51 need two. The sentinel makes it at least one page, even
  // without entries.
  const auto indexPages =
      static_cast<std::uint32_t>((nodes.size() + kNodesPerPage - 1) / kNodesPerPage);

  // Data pages follow the index pages; every entry's chain is consecutive, and an entry without
  // data still gets one page of length 0 so that every node names a data page.
  std::uint32_t nextDataPage = indexPages;
  std::string data;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    // The length is stored in 32 bits; 4294967295 itself is refused too.
    if (entry.data.size() >= std::numeric_limits<std::uint32_t>::max()) {
      throw std::invalid_argument(fmt::format("Entry {} is too large for a package", entry.name));
    }
    auto& node = nodes[i + 1];
    node.ID = entry.id;
    node.IsDeleted = false;
    node.FileLength = static_cast<std::uint32_t>(entry.data.size());
    node.DataPageID = nextDataPage;
    SplitName(entry.name, node);
    auto pages = std::max<std::size_t>(
        1, (entry.data.size() + DataPage::DATA_BLOCK_SIZE - 1) / DataPage::DATA_BLOCK_SIZE);
    for (std::size_t p = 0; p < pages; ++p) {
      auto block = std::string_view(entry.data)
                       .substr(std::min(entry.data.size(), p * DataPage::DATA_BLOCK_SIZE),
                               DataPage::DATA_BLOCK_SIZE);
      // Advanced before the page is encoded, so the number already names the following page; the
      // chain's last page gets kNoPage instead.
      ++nextDataPage;
      data += EncodeDataPage(p + 1 < pages ? nextDataPage : kNoPage, block);
    }
  }

  // Below the sentinel: greater identifiers on its left, smaller on its right.
  auto split = static_cast<std::size_t>(
      std::partition_point(sorted.begin(), sorted.end(),
                           [&](auto i) { return entries[i].id < Sentinel(); }) -
      sorted.begin());
  TreeBuilder tree(nodes);
  nodes[0].Right = tree.Build(sorted, 0, split);
  nodes[0].Left = tree.Build(sorted, split, sorted.size());

  Header header;
  header.IndexRootPageID = 0;
  header.FreeIndexPageID = indexPages - 1;
  header.LastPageID = nextDataPage - 1;
  std::string file = EncodeHeader(header);
  for (std::uint32_t p = 0; p < indexPages; ++p) {
    IndexPage page;
    page.PageID = p;
    page.NextPageID = p + 1 < indexPages ? p + 1 : kNoPage;
    auto first = std::size_t{p} * kNodesPerPage;
    auto count = std::min(kNodesPerPage, nodes.size() - first);
    // The index of the last used slot, not the count: 50 nodes give 49.
    page.NodeIndex = static_cast<std::uint8_t>(count - 1);
    std::copy_n(nodes.begin() + static_cast<std::ptrdiff_t>(first), count, page.Nodes.begin());
    auto bytes = EncodeIndexPage(page);
    // Padding to full size keeps later pages at offsets that follow from their numbers.
    bytes.resize(BasePage::PAGE_SIZE, '\0');
    file += bytes;
  }
  return file + data;
}

void WritePackage(const std::filesystem::path& path, const std::vector<PackageEntry>& entries) {
  if (auto written = platform::WriteFileAtomic(path, BuildPackage(entries)); !written) {
    throw std::runtime_error(written.ErrorMessage());
  }
}

}  // namespace Tabrix::IO
